#pragma once

#include "battle/Games/Direction.h"

#include <optional>

namespace Games {

/// What is run into.
struct Square {
    platform::Point centre;
    double size; ///< Half its width.
};

/// What moves.
struct Disc {
    platform::Point centre;
    double size; ///< Its radius.
};

/// A mover that wants to know what it has run into.
class Collider {
public:
    virtual ~Collider() = default;

    virtual void addCollideArrow(Direction contact) = 0;
};

/// The side or corner of the obstacle at which the mover overlaps it, if it does.
std::optional<Direction> getCollideArrow(const Square& obstacle, const Disc& mover);

/// Where the mover just touches the obstacle, when it is pushed out at the contact.
platform::Point getCollidePos(const Square& obstacle, const Disc& mover, Direction contact);

platform::Point getCornerPos(const Square& square, Direction corner);

/// Strictly closer than `reach`.
bool isInScope(platform::Point a, platform::Point b, double reach);

/// Takes an angle that is at most one turn out back into (-pi, pi].
double getNormalRadian(double angle);

} // namespace Games
