#pragma once

#include "arena/Units0/Geometry.h"
#include "arena/Units0/UnitHost.h"

#include <array>

namespace Units0 {

class Unit02;

enum class Obstacle { units = 1, blocks, boundary };

/// In the order of a collision pass. The walls come last, so nothing is left outside them.
inline constexpr std::array allObstacles{Obstacle::units, Obstacle::blocks, Obstacle::boundary};

/// What the arena's units ask of the battle that they move in: its rules of contact, its hazards and its player.
class ArenaHost : public UnitHost {
public:
    struct SparkOutcome {
        bool isDead;
        bool isHit;
    };

    virtual int getStage() const = 0;
    virtual platform::Point getPlayerCentre() const = 0;
    /// A point clear of blocks and units, if one can be found.
    virtual platform::Point getFreePoint(double size) const = 0;

    /// Pushes a unit off one kind of obstacle, and tells it of each contact. Returns whether there was any.
    virtual bool checkCollide(Obstacle kind, Unit02& tester) = 0;
    /// Stuns the player and thaws the frozen mobs that a spark reaches.
    virtual SparkOutcome checkSpark(const Circle& spark) = 0;
    virtual bool checkFrozen(const Circle& reach) const = 0;
    virtual void thawFrozen(const Circle& reach) = 0;
    virtual bool isInWeb(platform::Point point) const = 0;

    virtual void addSpark(const Circle& shooter, Direction arrow) = 0;
    virtual void addWeb(platform::Point at, double size) = 0;
};

} // namespace Units0
