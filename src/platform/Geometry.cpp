/*
 * Does the rotation, inverse and bounds work for transforms.
 */
#include "platform/Geometry.h"

namespace platform {

Point Transform::turned(Point point, double rotation) {
    if (rotation == 0) {
        return point;
    }
    const Point axis = polar(1, radians(rotation));
    return {point.x * axis.x - point.y * axis.y, point.x * axis.y + point.y * axis.x};
}

Point Transform::invert(Point outer) const {
    // Undoes the steps in reverse: move, turn, scale. A scale of 0 can't be undone, so that
    // coordinate becomes 0.
    const Point upright = turned(outer - origin, -rotation);
    return {xScale == 0 ? 0 : upright.x / xScale, yScale == 0 ? 0 : upright.y / yScale};
}

Box Transform::bounds(const Box& local) const {
    const Point centre = apply(local.centre());
    const Point across = turned({local.width * xScale, 0}, rotation);
    const Point down = turned({0, local.height * yScale}, rotation);
    // Sums the reach of both turned sides: 100 by 20 turned 90 degrees becomes 20 by 100.
    return {centre.x, centre.y, std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

} // namespace platform
