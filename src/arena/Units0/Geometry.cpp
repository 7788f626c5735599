#include "arena/Units0/Geometry.h"

namespace Units0 {

using namespace platform;

namespace {

/// Into [lowest, lowest + turn).
double wrap(double angle, double lowest, double turn) {
    if (angle < lowest) {
        return angle + turn;
    }
    return angle >= lowest + turn ? angle - turn : angle;
}

} // namespace

double getNormalRadian(double angle) {
    return wrap(angle, 0, 2 * halfTurn);
}

double getNormalRadian2(double angle) {
    return -wrap(-angle, -halfTurn, 2 * halfTurn);
}

double getNormalDegree(double angle) {
    return wrap(angle, 0, 360);
}

double getNormalDegree2(double angle) {
    return wrap(angle, -180, 360);
}

Point getNextPos(Point from, Direction direction, double step) {
    constexpr std::array<Point, allDirections.size()> units{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    return from + units.at(static_cast<std::size_t>(direction) - 1) * step;
}

bool isInScope(Point point, const Circle& circle) {
    // Rounding must not leave a circle touching what it has just been pushed off.
    constexpr double slack = 1e-9;
    return distance(point, circle.centre) < circle.radius - slack;
}

std::optional<Contact> checkVertex(const Circle& circle, Point point) {
    if (!isInScope(point, circle)) {
        return std::nullopt;
    }
    // Going by the angle needs no division, so a point on the very centre is no special case.
    const double direction = getNormalRadian((point - circle.centre).angle());
    return Contact{point - polar(circle.radius, direction), direction};
}

} // namespace Units0
