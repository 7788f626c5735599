/*
 * Finds the side or corner at which a disc overlaps a square, and where the disc's centre must go
 * to just touch it there. getCollidePos expects the direction that getCollideArrow gave for the
 * same pair.
 */
#include "battle/Games/Contact.h"

namespace Games {

using platform::Point;
using enum Direction;

namespace {

/// On one axis, for a mover that lies `offset` from the obstacle's centre. Dead centre has no side.
std::optional<Direction> sideOf(double offset, double reach, Direction before, Direction after) {
    // A mover at exactly the reach has no contact, so one that was just pushed out does not count
    // as overlapping.
    if (offset == 0 || std::abs(offset) >= reach) {
        return std::nullopt;
    }
    return offset < 0 ? before : after;
}

} // namespace

std::optional<Direction> getCollideArrow(const Square& obstacle, const Disc& mover) {
    const Point offset = mover.centre - obstacle.centre;
    const double reach = obstacle.size + mover.size;
    // With half width 10 and radius 5, an offset of (12, 3) is level with the square and less than
    // 15 away, so the contact is right. An offset of (13, 13) is beside neither side, but lies (3,
    // 3) from the corner, within the radius, so it is downRight.
    if (std::abs(offset.y) <= obstacle.size) {
        return sideOf(offset.x, reach, left, right);
    }
    if (std::abs(offset.x) <= obstacle.size) {
        return sideOf(offset.y, reach, up, down);
    }
    const Direction corner = offset.y > 0 ? (offset.x > 0 ? downRight : downLeft) : (offset.x > 0 ? upRight : upLeft);
    if (isInScope(mover.centre, getCornerPos(obstacle, corner), mover.size)) {
        return corner;
    }
    return std::nullopt;
}

Point getCollidePos(const Square& obstacle, const Disc& mover, Direction contact) {
    if (isDiagonal(contact)) {
        const Point corner = getCornerPos(obstacle, contact);
        // The push follows the line from the corner to the mover, which keeps its angle around the
        // corner.
        return corner + platform::polar(mover.size, (mover.centre - corner).angle());
    }
    const Point beside = getNextPos(obstacle.centre, contact, obstacle.size + mover.size);
    // Only the axis of the contact changes, so the mover can slide along the side.
    return contact == left || contact == right ? Point{beside.x, mover.centre.y} : Point{mover.centre.x, beside.y};
}

Point getCornerPos(const Square& square, Direction corner) {
    return getNextPos(square.centre, corner, square.size);
}

bool isInScope(Point a, Point b, double reach) {
    const Point gap = a - b;
    return gap.x * gap.x + gap.y * gap.y < reach * reach;
}

double getNormalRadian(double angle) {
    constexpr double pi = std::numbers::pi;
    if (angle > pi) {
        return angle - 2 * pi;
    }
    // Here -pi becomes pi, so a half turn has a single value.
    return angle <= -pi ? angle + 2 * pi : angle;
}

} // namespace Games
