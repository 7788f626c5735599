#include "shell/Data/MetaManager.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using Data::MetaManager;

/// One screen, with what the layout rules give on it: its safe edges left L and right R (top 0, bottom 640) and
/// the sizes of its mode. The boxes follow from these by the rules, with the row height h = ceil(2 tileSize), the
/// gap g = h / 4, the corner margin m and the corner button's side s = ceil(3 unitSize).
struct Expected {
    const char* name;
    Size pixels, safePixels;
    MetaManager::Mode mode;
    double unitSize, tileSize, width, scale, top, margin, mineCell;
    double aw, sw;
    Size map;
};

const std::vector<Expected> screens{
    {"phone", {1136, 640}, {1136, 640}, MetaManager::Mode::phone, 24, 32, 4, 1, 120, 120, 20, 1136, 1136, {896, 640}},
    // 1024x768 shows 853.33 units across.
    {"pad",
     {1024, 768},
     {1024, 768},
     MetaManager::Mode::pad,
     18,
     24,
     3,
     0.75,
     80,
     100,
     15,
     2560.0 / 3,
     2560.0 / 3,
     {672, 480}},
    // A notch takes 40 units off each side of a wide screen: the safe area still leaves room for the phone layout,
    // and everything placed from it moves in while the whole frame keeps the actual size.
    {"notched phone",
     {1376, 640},
     {1296, 640},
     MetaManager::Mode::phone,
     24,
     32,
     4,
     1,
     120,
     120,
     20,
     1376,
     1296,
     {896, 640}},
};

void expectBox(const Box& seen, const Box& expected, const std::string& what) {
    constexpr double close = 1e-9;
    EXPECT_NEAR(seen.x, expected.x, close) << what;
    EXPECT_NEAR(seen.y, expected.y, close) << what;
    EXPECT_NEAR(seen.width, expected.width, close) << what;
    EXPECT_NEAR(seen.height, expected.height, close) << what;
}

TEST(Layout, EveryBoxHasTheSizeAndPlaceOfItsRuleOnEachScreen) {
    for (const Expected& expected : screens) {
        SCOPED_TRACE(expected.name);
        const MetaManager layout(Screen::fromPixels(expected.pixels, expected.safePixels));
        EXPECT_EQ(layout.mode, expected.mode);
        EXPECT_EQ(layout.unitSize, expected.unitSize);
        EXPECT_EQ(layout.tileSize, expected.tileSize);
        EXPECT_EQ(layout.uis.width, expected.width);
        EXPECT_EQ(layout.pos.scale, expected.scale);
        EXPECT_NEAR(layout.pos.top, expected.top, 1e-9);
        EXPECT_EQ(layout.centre(), (Point{320, 320}));

        const double left = 320 - expected.sw / 2;
        const double right = 320 + expected.sw / 2;
        const double h = 2 * expected.tileSize;
        const double g = h / 4;
        const double topRow = h / 2 + g;
        const double corner = 0.75 * expected.margin;
        const double side = 3 * expected.unitSize;
        const Box pause{right - h, topRow, h, h};
        const Box home{left + corner, 640 - corner, side, side};
        const Box play{right - corner, 640 - corner, side, side};
        const double mineCell = expected.mineCell;

        const auto& [pos, uis] = std::tie(layout.pos, layout.uis);
        for (const auto& [seen, box, what] :
             {std::tuple{pos.screen, Box{320, 320, expected.sw, 640}, "pos.screen"},
              {pos.frame, Box{320, 320, expected.aw, 640}, "pos.frame"},
              {pos.map, Box{320, 320, expected.map.width, expected.map.height}, "pos.map"},
              {uis.timer, Box{left + g + 0.925 * h, topRow, 1.85 * h, h}, "uis.timer"},
              {uis.score, Box{left + g + 3.35 * h, topRow, 2 * h, h}, "uis.score"},
              {uis.level, Box{left + g + 0.75 * h, topRow, 1.5 * h, h}, "uis.level"},
              {uis.coin, Box{left + 2 * g + 3.5 * h, topRow, 4 * h, h}, "uis.coin"},
              {uis.pause, pause, "uis.pause"},
              {uis.sound, pause, "uis.sound"},
              {uis.review, Box{right - 2.5 * h, topRow, h, h}, "uis.review"},
              {uis.homeButton, home, "uis.homeButton"},
              {uis.leftButton, home, "uis.leftButton"},
              {uis.playButton, play, "uis.playButton"},
              {uis.rightButton, play, "uis.rightButton"},
              {layout.maps.map, Box{320, 320, expected.sw, 400}, "maps.map"},
              {layout.tiles.map, Box{320, 320, 31 * mineCell, 43 * mineCell}, "tiles.map"}}) {
            expectBox(seen, box, what);
        }
        EXPECT_NEAR(layout.maps.tile.cell.width, 0.2 * expected.sw, 1e-9);
        EXPECT_EQ(layout.maps.tile.cell.height, 400);
        EXPECT_EQ(layout.tiles.tile.cell, (Size{mineCell, mineCell}));
    }
}

TEST(Layout, TheGridsKeepTheirCountsAndCentresWhereTheirRowsAndColumnsDiffer) {
    for (const Expected& expected : screens) {
        SCOPED_TRACE(expected.name);
        const MetaManager layout(Screen::fromPixels(expected.pixels, expected.safePixels));
        const Data::Grid& strip = layout.maps.tile;
        EXPECT_EQ(std::tuple(strip.columns, strip.rows, strip.centre), std::tuple(5, 1, Data::Cell{3, 1}));
        const Data::Grid& mines = layout.tiles.tile;
        EXPECT_EQ(std::tuple(mines.columns, mines.rows, mines.centre), std::tuple(31, 43, Data::Cell{16, 22}));

        // The strip's cells are wide and low, so a column step and a row step differ.
        const double cellWidth = strip.cell.width;
        EXPECT_EQ(strip.offsetOf({5, 1}), (Point{2 * cellWidth, 0}));
        EXPECT_EQ(strip.offsetOf({3, 2}), (Point{0, 400}));
        EXPECT_EQ(strip.cellAt({-2 * cellWidth, 0}), (Data::Cell{1, 1}));
        EXPECT_EQ(mines.cellAt({0, 22 * expected.mineCell}), (Data::Cell{16, 44}));
        EXPECT_EQ(mines.cellAt({-15.6 * expected.mineCell, 0}), (Data::Cell{0, 22}));
    }
}

} // namespace
