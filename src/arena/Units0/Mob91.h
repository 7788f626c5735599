#pragma once

#include "arena/Units0/Mob00.h"
#include "arena/Units0/PhaseTimer.h"

namespace Units0 {

/// Stops near frozen mobs and swings a sickle that thaws them.
class Mob91 final : public Mob00 {
public:
    explicit Mob91(const Params& params);

    void endGame() override { hideSickle(); }

private:
    void update(platform::Millis dt) override;
    void doFrozen() override { hideSickle(); }
    void doUnfrozen() override { walk(); }

    void swing();
    void walk();
    void hideSickle() const;
    Circle reach() const { return {position, 5 * size}; }

    platform::Sprite sickle;
    platform::Animation spin;
    bool isSwinging = false;
    PhaseTimer timer;
};

} // namespace Units0
