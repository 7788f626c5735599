#pragma once

#include "arena/Units0/ArenaHost.h"
#include "arena/Units0/PhaseTimer.h"
#include "arena/Units0/Steering.h"
#include "arena/Units0/Unit02.h"
#include "stagekit/Data/Part.h"

namespace Units0 {

/// The dressed figure on its broom: the arena's player, and the shop's avatar, which is never updated.
class User01 final : public Unit02 {
public:
    /// It wears what the record says.
    explicit User01(const UnitHost& engine);
    ~User01() override;

    void setItem(Data::Part part, int id);
    void purchaseEffect(Data::Part part) const;

    void update(platform::Millis dt, const Steering& steering, ArenaHost& arena);
    void setTargetVisible(bool isShown) const { marker.setVisible(isShown); }
    /// A stunned player steers and freezes mobs, but does not move.
    void setSparked(bool isStunned);
    void removeAngle(double angle) override;

private:
    /// Turns to the heading asked for. Returns where to go, while it is being steered.
    std::optional<platform::Point> steer(const Steering& steering);
    void turnTo(double heading);
    void moveToward(platform::Point target, double step);
    void placeMarker(platform::Point target) const;
    void updateTimers(platform::Millis dt);

    double lookAhead() const { return 2 * size; }
    platform::Point pointAhead() const { return position + platform::polar(lookAhead(), arrow); }

    platform::Group figure;
    Data::ByPart<platform::Object> parts;
    platform::Sprite stun;
    platform::Image marker;
    int colorIndex = 1; ///< The last coloured cloak put on, which tints the trail.
    int collideIndex = 0;
    PhaseTimer trail{300ms};

    // The time left of each.
    platform::Millis stunTime{};
    platform::Millis turnSoundRest{};
    platform::Millis contactSoundRest{};
};

} // namespace Units0
