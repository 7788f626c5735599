#pragma once

#include "arena/Units0/ArenaHost.h"
#include "arena/Units0/Ice.h"
#include "arena/Units0/Sectors.h"
#include "arena/Units0/Unit02.h"

namespace GameUIs {
class ResultBoard0;
} // namespace GameUIs

namespace Units0 {

/// The base of the mobs. It runs straight until it meets something, and leaves in a random free direction.
class Mob00 : public Unit02 {
public:
    struct Params {
        ArenaHost& engine;
        int unitid;
        int unitType; ///< Its row of the mob table.
    };

    /// A frozen mob stands still and tests nothing.
    void updateUnit(platform::Millis dt);
    /// Play is over, and the result's flights are about to start.
    virtual void endGame() {}
    /// Flies into the board if it is frozen, and otherwise runs off the screen. Returns the time that it takes.
    platform::Millis result(GameUIs::ResultBoard0& board);

    virtual void setFrozen(bool isFreezing);
    bool isFrozen() const { return ice.has_value(); }
    int cost() const { return property.cost; }
    /// Whether it is the stage's own mob, which earns a star.
    bool isStar() const { return isOwnMob; }

    void removeAngle(double angle) override { angles.remove(angle); }

protected:
    explicit Mob00(const Params& params);

    /// Moves and collides, then makes its special move.
    virtual void update(platform::Millis dt);
    virtual void updateSpecial(platform::Millis /*dt*/) {}
    virtual void doCollided() { setCollideArrow(); }
    virtual void doFrozen() { sprite.pause(); }
    virtual void doUnfrozen() { sprite.play(); }
    virtual bool isStoppedByBlocks() const { return true; }

    /// Heads for a random free sector, or stands when there is none.
    void setCollideArrow();
    /// Heads anywhere but within `spread` degrees of a direction, whatever it is touching.
    void fleeFrom(double direction, double spread);
    /// The player's direction, when it is nearer than this share of the map's width.
    std::optional<double> findPlayer(double share) const;
    void effectIce(int count) const;

    ArenaHost& engine;
    const platform::Sprite sprite;
    Sectors angles;
    bool isMovable = true;

private:
    void checkCollide();
    void flyTo(platform::Point target, platform::Millis time, platform::Easing easing) const;
    void raiseDust();

    const bool isOwnMob;
    std::optional<Ice> ice;
};

} // namespace Units0
