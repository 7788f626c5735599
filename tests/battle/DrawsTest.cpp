#include "battle/Arena.h"
#include "battle/Units/Arrows.h"
#include "platform/ResourceError.h"

#include <gmock/gmock.h>

namespace {

using Data::Cell;
using Games::BlockMap;
using testing::HasSubstr;

/// The cells where blocks and mobs go, farthest from the centre first, so that blocking them in this order
/// never cuts the rest apart.
std::vector<Cell> placeableCells() {
    std::vector<Cell> cells;
    for (int i = 1; i <= BlockMap::columns; ++i) {
        for (int j = 1; j <= BlockMap::rows; ++j) {
            if (!BlockMap::isCenter({i, j})) {
                cells.push_back({i, j});
            }
        }
    }
    const auto distance = [](Cell cell) {
        return std::abs(cell.i - BlockMap::centre.i) + std::abs(cell.j - BlockMap::centre.j);
    };
    std::ranges::stable_sort(cells, std::greater{}, distance);
    return cells;
}

void expectFault(const std::function<void()>& draw, const std::string& line) {
    try {
        draw();
        ADD_FAILURE() << "the draw found something: " << line;
    } catch (const platform::ResourceError& error) {
        EXPECT_THAT(error.what(), HasSubstr(line));
    }
}

TEST(Draws, FindTheLastRoomLeftAndEndWithOneLineWhenThereIsNone) {
    std::vector<Cell> blocks = placeableCells();
    const Cell last = blocks.back();
    blocks.pop_back();
    support::Arena arena(blocks);

    // A single free cell is found, for a block as for a mob.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_EQ(arena.map.maps().getRandomPos(), last);
    }
    EXPECT_EQ(arena.units.getStartPos(), last);

    arena.addStanding(last);
    expectFault([&] { arena.units.getStartPos(); }, "more mobs than free cells");

    BlockMap full;
    for (const Cell cell : placeableCells()) {
        ASSERT_TRUE(full.addBlock(cell));
    }
    expectFault([&] { full.getRandomPos(); }, "no free cell");
    expectFault([] { Units::Arrows{}.draw(); }, "no heading left");
}

} // namespace
