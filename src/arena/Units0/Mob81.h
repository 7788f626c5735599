#pragma once

#include "arena/Units0/Mob00.h"
#include "arena/Units0/PhaseTimer.h"

namespace Units0 {

/// Has a shield that comes and goes. It cannot be frozen while that is up.
class Mob81 final : public Mob00 {
public:
    explicit Mob81(const Params& params);

    void setFrozen(bool isFreezing) override;

private:
    void updateSpecial(platform::Millis dt) override;
    void setShield(bool isUp);

    bool isShielded = false;
    PhaseTimer timer;
};

} // namespace Units0
