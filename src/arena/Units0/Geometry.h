#pragma once

#include "platform/Geometry.h"

#include <array>
#include <optional>

namespace Units0 {

// Headings are in radians: 0 is +x, and a quarter turn is +y, down the screen.

inline constexpr double halfTurn = std::numbers::pi;
inline constexpr double quarterTurn = halfTurn / 2;

// Each corrects by one full turn at most.
/// Into [0, 2 pi).
double getNormalRadian(double angle);
/// Into (-pi, pi].
double getNormalRadian2(double angle);
/// Into [0, 360).
double getNormalDegree(double angle);
/// Into [-180, 180).
double getNormalDegree2(double angle);

enum class Direction { right = 1, down, left, up };

inline constexpr std::array allDirections{Direction::right, Direction::down, Direction::left, Direction::up};

platform::Point getNextPos(platform::Point from, Direction direction, double step);

/// The shape of every unit and hazard.
struct Circle {
    platform::Point centre;
    double radius = 0;
};

/// A circle has met an obstacle.
struct Contact {
    platform::Point centre; ///< Where it is pushed to.
    double direction = 0;   ///< The heading that the obstacle blocks.
};

/// Strictly inside.
bool isInScope(platform::Point point, const Circle& circle);

/// Pushes a circle straight off a point inside it.
std::optional<Contact> checkVertex(const Circle& circle, platform::Point point);

} // namespace Units0
