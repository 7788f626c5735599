#pragma once

#include "battle/Games/Stopwatch.h"
#include "battle/Units/Unit.h"

namespace Units {

/// The player's character. It walks where the pad points, freezes the mobs that it touches and catches the fruit.
class User final : public Unit {
public:
    explicit User(const Params& params);

    void update(platform::Millis dt) override;
    /// Freezing is a stun, which every further hit starts again.
    void setFrozen(bool isFreezing) override;
    void setStatus(Games::Item item, Games::ItemStatus status) override;
    void addCollideArrow(Games::Direction contact) override { contacts.add({codeOf(contact)}); }

    /// It thaws, and its zone goes off.
    void resultStatus() override;
    void updateResult(platform::Millis dt) override;
    void showResultStatus(platform::Millis fadeTime) const;

private:
    /// Turns to the pad's heading, and returns whether the pad steers.
    bool steer();
    void walk(platform::Millis dt);
    void updateTrace();
    void updateTimer(platform::Millis dt) override;
    void checkUnits() override;
    void checkFruits() const;
    void effectCollide() const;
    void updateImages() override;

    bool isZoneOn = false;                   ///< While the third item runs, mobs freeze on entering the zone.
    platform::Owned<platform::Sprite> range; ///< Shown while the freezing zone is on.
    Games::Stopwatch stun{2000ms};
    /// Those of its last step, which go on throwing sparks while it stands.
    Arrows contacts;
    int stepsToTrace = 8;
};

} // namespace Units
