/*
 * Keeps a grid of remembered blocks beside a list of grown boxes, and finds ways round both.
 * `learn` rebuilds the two together from each picture; `slide` and `isClear` then test against the
 * boxes, while `waypoint` floods the grid and straightens the result with the boxes.
 */
#include "players/game/Terrain.h"

#include <algorithm>
#include <array>

namespace players::game {

using namespace platform;

namespace {

// 16 units, so a block of 64 becomes a box of 96 and a lump of ice, 48 across, one of 80.
constexpr double clearance = 2 * Terrain::radius / 3;

Box obstacleAt(Point centre, double side) {
    return {centre.x, centre.y, side + 2 * clearance, side + 2 * clearance};
}

/// No axis of the box, nor the line's normal, separates the two.
bool crosses(Point from, Point to, const Box& box) {
    // Half the line's extent, and the way from the box's centre to the line's middle. The first
    // two tests are strict, so a path exactly along a side does not cross: 48 units above a
    // block's centre, 48 < 48 fails.
    const Point half = (to - from) * 0.5;
    const Point gap = from + half - box.centre();
    return std::abs(gap.x) < box.width / 2 + std::abs(half.x) && std::abs(gap.y) < box.height / 2 + std::abs(half.y) &&
           std::abs(half.x * gap.y - half.y * gap.x) <=
               (box.width * std::abs(half.y) + box.height * std::abs(half.x)) / 2;
}

} // namespace

Point Terrain::inside(Point place) {
    return {std::clamp(place.x, arena.left() + radius, arena.right() - radius),
            std::clamp(place.y, arena.top() + radius, arena.bottom() - radius)};
}

// The clamp keeps the index in range even for a place outside the arena, which falls into a border
// cell. The middle (0, 0) is 608 and 416 from the corner, so column 9, row 6 and index 6 * 19 + 9
// = 123.
int Terrain::cellOf(Point place) {
    const Point fromCorner = inside(place) - Point{arena.left(), arena.top()};
    return static_cast<int>(fromCorner.y / cell) * columns + static_cast<int>(fromCorner.x / cell);
}

Point Terrain::centreOf(int index) {
    const int row = index / columns;
    return {arena.left() + (index % columns + 0.5) * cell, arena.top() + (row + 0.5) * cell};
}

void Terrain::learn(const Box& view, const std::vector<Point>& blocks, const std::vector<Point>& ice) {
    std::bitset<cellCount> isSeen;
    for (const Point block : blocks) {
        isSeen.set(cellOf(block));
    }
    obstacles.clear();
    for (int index = 0; index < cellCount; ++index) {
        // A block in view that is no longer seen is forgotten. The old `isBlockCell` is read here,
        // so it may be replaced only after the loop.
        if (isSeen[index] || (isBlockCell[index] && !view.contains(centreOf(index)))) {
            isSeen.set(index);
            obstacles.push_back(obstacleAt(centreOf(index), cell));
        }
    }
    isShutCell = isBlockCell = isSeen;
    for (const Point lump : ice) {
        isShutCell.set(cellOf(lump));
        // Ice keeps its exact place, whereas blocks are snapped to the centres of their cells.
        obstacles.push_back(obstacleAt(lump, 2 * radius));
    }
}

bool Terrain::isFree(Point place) const {
    return std::ranges::none_of(obstacles, [&](const Box& box) { return box.contains(place); });
}

bool Terrain::isClear(Point from, Point to) const {
    return std::ranges::none_of(obstacles, [&](const Box& box) { return crosses(from, to, box); });
}

// Goes in four pieces and tries each whole, then along x alone, then along y alone. A piece that
// is blocked in all three ways is dropped.
Point Terrain::slide(Point from, Point step) const {
    constexpr int pieces = 4;
    const Point piece = step * (1.0 / pieces);
    const std::array ways{piece, Point{piece.x, 0}, Point{0, piece.y}};
    for (int done = 0; done < pieces; ++done) {
        const auto* const way = std::ranges::find_if(ways, [&](Point each) { return isFree(from + each); });
        from = way == ways.end() ? from : inside(from + *way);
    }
    return from;
}

Point Terrain::waypoint(Point from, Point goal) const {
    if (isClear(from, goal)) {
        return goal;
    }
    // A flood from the goal leaves in each cell the next one on the way.
    constexpr int none = -1;
    const int start = cellOf(from);
    const int end = cellOf(goal);
    std::array<int, cellCount> next{};
    next.fill(none);
    // Marks the goal as reached and ends the chain, since its next cell is itself.
    next[end] = end;
    std::vector<int> flood{end};
    for (std::size_t done = 0; done < flood.size() && next[start] == none; ++done) {
        const int here = flood[done];
        for (const Point side : {Point{cell, 0}, Point{-cell, 0}, Point{0, cell}, Point{0, -cell}}) {
            const int beside = cellOf(centreOf(here) + side);
            // The start may be shut, as when ice covers part of the character's cell; the flood
            // must still reach it.
            if (next[beside] == none && (beside == start || !isShutCell[beside])) {
                next[beside] = here;
                flood.push_back(beside);
            }
        }
    }
    // With no way round, or both places in one cell, the goal itself is the best heading.
    if (next[start] == none || start == end) {
        return goal;
    }
    // Cuts corners: skips ahead along the chain for as long as the straight line to the next
    // centre stays clear.
    int furthest = next[start];
    while (furthest != end && isClear(from, centreOf(next[furthest]))) {
        furthest = next[furthest];
    }
    return centreOf(furthest);
}

} // namespace players::game
