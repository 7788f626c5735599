#pragma once

#include "arena/Units0/Mob00.h"
#include "arena/Units0/PhaseTimer.h"

namespace Units0 {

/// Shoots four sparks every few seconds.
class Mob61 final : public Mob00 {
public:
    explicit Mob61(const Params& params);

private:
    void updateSpecial(platform::Millis dt) override;

    PhaseTimer timer;
};

} // namespace Units0
