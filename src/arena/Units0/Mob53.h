#pragma once

#include "arena/Units0/Mob00.h"

namespace Units0 {

/// Bolts when the player comes near, and glides on. It cannot be startled again until it has met something.
class Mob53 final : public Mob00 {
public:
    explicit Mob53(const Params& params) : Mob00(params) {}

private:
    void updateSpecial(platform::Millis dt) override;
    void doCollided() override;
    void startle(double player);

    bool isArmed = true;
    platform::Millis flashRest{}; ///< The time left until it may flash again.
};

} // namespace Units0
