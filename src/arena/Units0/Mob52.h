#pragma once

#include "arena/Units0/Mob11.h"

namespace Units0 {

/// Runs from the player, and at each contact takes the way that leads farthest from it.
class Mob52 final : public Mob11 {
public:
    using Mob11::Mob11;

private:
    void updateSpecial(platform::Millis dt) override;
    void doCollided() override;

    std::optional<double> player; ///< Its direction, if it was near at the last look.
};

} // namespace Units0
