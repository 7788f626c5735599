#pragma once

#include "platform/Geometry.h"

#include <bitset>
#include <vector>

namespace players::game {

/// What the player remembers to be in the way, and the ways round it. Places count from the arena's middle.
class Terrain {
public:
    static constexpr int columns = 19;
    static constexpr int rows = 13;
    static constexpr double cell = 64;
    /// Of the character, a mob, a fruit or a lump of ice.
    static constexpr double radius = 24;
    static constexpr platform::Box arena{0, 0, (columns * cell), (rows * cell)};

    /// The nearest place at which the character is wholly in the arena.
    static platform::Point inside(platform::Point place);

    /// Replaces what is known of `view`. Blocks outside it are remembered; ice is not.
    void learn(const platform::Box& view, const std::vector<platform::Point>& blocks,
               const std::vector<platform::Point>& ice);

    bool isBlock(platform::Point place) const { return isBlockCell[cellOf(place)]; }
    bool isClear(platform::Point from, platform::Point to) const;
    /// Where a step ends, sliding along whatever it meets.
    platform::Point slide(platform::Point from, platform::Point step) const;
    /// The place to head for now on the shortest way to `goal`.
    platform::Point waypoint(platform::Point from, platform::Point goal) const;

private:
    static constexpr int cellCount = columns * rows;

    static int cellOf(platform::Point place);
    static platform::Point centreOf(int index);

    bool isFree(platform::Point place) const;

    std::bitset<cellCount> isBlockCell;
    std::bitset<cellCount> isShutCell; ///< By a block or by ice.
    /// Grown by most of the character's radius: it slips round a corner that it only grazes.
    std::vector<platform::Box> obstacles;
};

} // namespace players::game
