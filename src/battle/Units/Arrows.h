#pragma once

#include "battle/Games/Direction.h"

#include <initializer_list>

namespace Units {

/// A set of the headings 1 to 8. Which way a number points depends on the kind of mob.
class Arrows {
public:
    constexpr Arrows() = default;
    constexpr Arrows(std::initializer_list<int> headings) {
        for (const int heading : headings) {
            bits |= 1U << heading;
        }
    }

    bool operator==(const Arrows&) const = default;

    constexpr bool has(int heading) const { return (bits >> heading & 1U) != 0; }
    constexpr bool isEmpty() const { return bits == 0; }
    constexpr void add(Arrows others) { bits |= others.bits; }
    constexpr void remove(Arrows others) { bits &= ~others.bits; }

    /// One of them, each as likely as another. The set must not be empty.
    int draw() const;

private:
    unsigned bits = 0;
};

/// The headings that a kind of mob may take, and those that each contact forbids it.
struct Compass {
    Arrows headings;
    std::array<Arrows, 8> forbidden; ///< By contact.
    int first;                       ///< The lowest heading,
    double firstAngle;               ///< where it points, in degrees,
    double angleStep;                ///< and how far each points beyond the one before.

    Arrows forbiddenBy(Games::Direction contact) const { return forbidden[placeOf(contact)]; }
    double degreesOf(int heading) const { return firstAngle + (heading - first) * angleStep; }
};

/// Clockwise from the right, in eighths of a turn. A contact leaves the three that lead away from it.
inline constexpr Compass eightWays{.headings = {1, 2, 3, 4, 5, 6, 7, 8},
                                   .forbidden = {{{3, 4, 5, 6, 7},
                                                  {5, 6, 7, 8, 1},
                                                  {7, 8, 1, 2, 3},
                                                  {1, 2, 3, 4, 5},
                                                  {4, 5, 6, 7, 8},
                                                  {6, 7, 8, 1, 2},
                                                  {8, 1, 2, 3, 4},
                                                  {2, 3, 4, 5, 6}}},
                                   .first = 1,
                                   .firstAngle = 0,
                                   .angleStep = 45};

// The two four-way kinds number their headings like directions. Some of their contacts forbid the heading that
// leads away from the obstacle; these kinds get clear by never going straight on after a contact.

inline constexpr Compass alongAxes{.headings = {1, 2, 3, 4},
                                   .forbidden = {{{1}, {2}, {3}, {4}, {1, 2}, {2, 3}, {3, 4}, {4, 1}}},
                                   .first = 1,
                                   .firstAngle = 0,
                                   .angleStep = 90};

inline constexpr Compass alongDiagonals{.headings = {5, 6, 7, 8},
                                        .forbidden = {{{6, 7}, {7, 8}, {5, 8}, {5, 6}, {5}, {6}, {7}, {8}}},
                                        .first = 5,
                                        .firstAngle = 45,
                                        .angleStep = 90};

/// On either four-way compass.
constexpr int getReverseArrow(int heading) {
    return codeOf(opposite(static_cast<Games::Direction>(heading)));
}

/// On either four-way compass: a free heading at a right angle, or else the way back.
int turnAside(Arrows free, int heading);

/// Up to 24 degrees either way, so that a wandering unit does not keep to straight lines.
int drawJitter();

} // namespace Units
