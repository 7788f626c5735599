#pragma once

#include "arena/Units0/Mob00.h"

namespace Units0 {

/// Dashes off whatever it meets, and then slows down.
class Mob21 final : public Mob00 {
public:
    explicit Mob21(const Params& params);

private:
    void updateSpecial(platform::Millis dt) override;
    void doCollided() override;
    void doUnfrozen() override;
};

} // namespace Units0
