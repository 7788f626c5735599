/*
 * Checks how the battle arena is laid out and shown: where blocks may lie, what a level's ranges
 * yield, how far the camera goes, and which tiles and floor pieces are drawn. The first test needs
 * only a seeded Play; the others build an Arena, whose constructor has already started an empty
 * map and a battle without a level. They then start the map or the units anew, or move the camera,
 * and read the result from the map, the units or the sprites on the screen.
 */
#include "battle/Arena.h"

#include <set>

namespace {

using namespace platform;
using Data::Cell;
using Games::BlockMap;
using support::Arena;

// Cells count from 1 and both ends are included, unlike the floor's corners in the last test,
// which count from 0.
std::vector<Cell> allCells() {
    std::vector<Cell> cells;
    for (int i = 1; i <= BlockMap::columns; ++i) {
        for (int j = 1; j <= BlockMap::rows; ++j) {
            cells.push_back({i, j});
        }
    }
    return cells;
}

// Fills outwards from the cell through its four neighbours, so a diagonal gap between blocks is no
// way through. The emplace fails for a cell already in the set, which ends the recursion; the set
// must therefore start empty.
void walkFrom(Cell cell, const BlockMap& map, std::set<std::pair<int, int>>& reached) {
    if (BlockMap::isInMap(cell) && !map.isBlock(cell) && reached.emplace(cell.i, cell.j).second) {
        for (const auto& [i, j] : {Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}}) {
            walkFrom({cell.i + i, cell.j + j}, map, reached);
        }
    }
}

TEST(Arena, BlocksNeverCutItApartNorCrowdTheStart) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const support::Play play(support::programOf([] {}), {.seed = seed});
        const BlockMap map = BlockMap::scatter(120);

        std::set<std::pair<int, int>> reached;
        walkFrom(BlockMap::centre, map, reached);
        for (const Cell cell : allCells()) {
            // Exactly one of the two must hold: a free cell that the walk missed gives false twice
            // and fails.
            ASSERT_NE(map.isBlock(cell), reached.contains({cell.i, cell.j})) << "seed " << seed;
            // The distance is counted in steps along the axes from cell (10, 7): (12, 9) is 4 away
            // and must be free, while (13, 9) is 5 away and may be a block.
            ASSERT_FALSE(map.isBlock(cell) && std::abs(cell.i - 10) + std::abs(cell.j - 7) <= 4) << "seed " << seed;
        }
        // Every free cell has been reached by now, so the difference is the number of blocks
        // placed out of the 120 asked for.
        ASSERT_GT(allCells().size() - reached.size(), 60U) << "too many blocks were refused";
    }
}

TEST(Arena, EachBattleDrawsItsBlocksAndMobsFromTheLevelsRanges) {
    Arena arena;
    const Data::MapRow level{.seq = 3, .blockCount = {10, 14}, .mobCount = {2, 4}, .mobs = {21, 22, 31, 4}};
    std::set<std::size_t> blockCounts;
    std::set<std::size_t> mobCounts;
    std::set<std::string> kinds;
    for (int round = 0; round < 60; ++round) {
        arena.units.endPlay();
        arena.map.startPlay(level);
        arena.units.startPlay(level);
        blockCounts.insert(
            std::ranges::count_if(allCells(), [&](Cell cell) { return arena.map.maps().isBlock(cell); }));
        mobCounts.insert(arena.units.getMobs().size());
        for (const drive::Seen& mob : arena.play.look().spritesStarting("mob")) {
            kinds.insert(mob.sequence);
        }
    }
    EXPECT_EQ(mobCounts, (std::set<std::size_t>{2, 3, 4}));
    EXPECT_EQ(kinds, (std::set<std::string>{"mob21", "mob22", "mob31", "mob4"}));
    // The sets are sorted, so these are the largest and smallest counts. The top of the range must
    // turn up exactly, but 11 is low enough for the bottom.
    EXPECT_EQ(*blockCounts.rbegin(), 14U);
    EXPECT_LE(*blockCounts.begin(), 11U);

    // Each id makes the kind of mob that its row's class names: along the axes, or the diagonals.
    for (const auto& [id, offset] : {std::pair{22, 0.0}, {31, 45.0}}) {
        arena.units.endPlay();
        arena.units.startPlay({.mobCount = {3, 3}, .mobs = {id}});
        for (const auto& mob : arena.units.getMobs()) {
            // The remainder folds the four directions into one: with offset 45, a heading of 135
            // leaves 0, while a heading of 90 leaves 45 and fails.
            EXPECT_NEAR(std::remainder(degrees(mob->heading()) - offset, 90), 0, 1e-9) << id;
        }
    }
}

TEST(Arena, TheCameraFollowsUpToTheEdges) {
    struct Case {
        Size screen;
        Point head;
        Point shownAt;
        std::optional<Size> safe = std::nullopt;
    };
    // The first screen shows x from -248 to 888 and y from 0 to 640, so a head far from the edges
    // appears at its middle, (320, 320). The second and third heads stand on the arena's own
    // corners.
    const Case cases[] = {
        {{1136, 640}, {350, 250}, {320, 320}},
        {{1136, 640}, {-288, -96}, {-248, 0}}, // The arena's corner stops at the screen's.
        {{1136, 640}, {928, 736}, {888, 640}},
        {{1024, 768}, {330, 100}, {320, 100}},                  // Here its whole height fits.
        {{1136, 640}, {928, 736}, {888, 640}, Size{1136, 600}}, // Up and down the screen counts, not the safe area.
    };
    for (const auto& [screen, head, shownAt, safe] : cases) {
        Arena arena({}, {.size = screen, .safe = safe});
        arena.map.update(head);
        EXPECT_EQ(arena.map.group.localToContent(head), shownAt);
    }
}

TEST(Arena, EveryBlockInSightIsDrawnOnceWhereverTheCameraJumps) {
    // A narrow safe area makes the ring smaller than the arena, and the camera's way long.
    Arena arena({}, {.safe = Size{500, 640}});
    const BlockMap blocks = BlockMap::scatter(80);
    // Tiles get frame 7 here, not the constructor's 1, so the count below takes in only tiles of
    // this layout.
    arena.map.startPlay(blocks, 7);

    for (int jump = 0; jump < 50; ++jump) {
        // The offset keeps the camera out of line with the grid, and a single update has to cover
        // the whole jump.
        arena.map.update(arena.map.getPosOfTile({random(1, 19), random(1, 13)}) + Point{13, -29});
        const auto tiles = arena.play.look().sprites("tile");
        for (const Cell cell : allCells()) {
            const Point at = arena.map.group.localToContent(arena.map.getPosOfTile(cell));
            const Box& safe = shell::meta().pos.screen;
            const double side = arena.map.pos.maps.cell.width;
            // Only cells within the safe area, made one cell wider and higher, are judged; tiles
            // may or may not be drawn beyond it.
            if (Box{safe.x, safe.y, safe.width + side, safe.height + side}.contains(at)) {
                const auto isHere = [&](const drive::Seen& tile) { return tile.box.contains(at) && tile.frame == 7; };
                ASSERT_EQ(std::ranges::count_if(tiles, isHere), blocks.isBlock(cell) ? 1 : 0)
                    << cell.i << ", " << cell.j;
            }
        }
    }
}

TEST(Arena, ItsFloorLiesInPiecesOfTwoByTwoCellsFromItsTopLeftCorner) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        const Arena arena({}, {.size = screen});
        const Box& map = arena.map.pos.map;
        const double cell = arena.map.pos.maps.cell.width;
        std::set<std::pair<int, int>> corners;
        for (const drive::Seen& piece : arena.play.look().sprites("floor")) {
            // Each piece is drawn two cells by two, whatever part of it the arena holds.
            EXPECT_NEAR(piece.box.width, 2 * cell, 1e-9);
            // Subtracting the group's origin takes out the camera's shift, and subtracting one
            // cell each way goes from the piece's middle to its corner.
            const Point topLeft = piece.at() - arena.map.group.localToContent({}) - Point{cell, cell};
            const Point cells{(topLeft.x - map.left()) / cell, (topLeft.y - map.top()) / cell};
            EXPECT_NEAR(distance(cells, {std::round(cells.x), std::round(cells.y)}), 0, 1e-9);
            corners.emplace(std::lround(cells.x), std::lround(cells.y));
        }
        // Steps of two over 19 columns and 13 rows end at 18 and 12, so the last pieces reach one
        // cell past the arena.
        std::set<std::pair<int, int>> wanted;
        for (int column = 0; column < BlockMap::columns; column += 2) {
            for (int row = 0; row < BlockMap::rows; row += 2) {
                wanted.emplace(column, row);
            }
        }
        EXPECT_EQ(corners, wanted);
    }
}

} // namespace
