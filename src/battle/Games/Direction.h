#pragma once

#include "platform/Geometry.h"

#include <array>
#include <cstddef>

namespace Games {

/// The four sides and then the four corners, each clockwise on the screen. As a contact, it is the side or
/// corner of the obstacle at which the mover lies.
enum class Direction { right = 1, down, left, up, downRight, downLeft, upLeft, upRight };

inline constexpr std::array sides{Direction::right, Direction::down, Direction::left, Direction::up};

constexpr int codeOf(Direction direction) {
    return static_cast<int>(direction);
}

/// The place of a direction in a table of eight.
constexpr std::size_t placeOf(Direction direction) {
    return static_cast<std::size_t>(direction) - 1;
}

constexpr bool isDiagonal(Direction direction) {
    return direction >= Direction::downRight;
}

/// Turned by right angles, clockwise for a positive number: a side stays a side and a corner a corner.
constexpr Direction turned(Direction direction, int quarters) {
    const int first = codeOf(isDiagonal(direction) ? Direction::downRight : Direction::right);
    return static_cast<Direction>(first + (codeOf(direction) - first + quarters % 4 + 4) % 4);
}

constexpr Direction opposite(Direction direction) {
    return turned(direction, 2);
}

/// A diagonal goes the whole step along each axis.
inline platform::Point getNextPos(platform::Point from, Direction direction, double step = 1) {
    static constexpr std::array<platform::Point, 8> steps{
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    return from + steps[placeOf(direction)] * step;
}

} // namespace Games
