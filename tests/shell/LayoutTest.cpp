#include "shell/Data/MetaManager.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using Data::MetaManager;

/// What the layout rules give for one screen, worked out by hand from its safe edges (left L, right R, top 0,
/// bottom 640), its row height h = ceil(2 tileSize) and its gap g = h / 4.
struct Expected {
    const char* name;
    Size pixels, safePixels;
    MetaManager::Mode mode;
    double unitSize, tileSize, width, scale, top;
    Box screen, frame, map;
    Box timer, score, level, coin, pause, review, homeButton, playButton;
    Box stripCell, stripMap, mineMap;
    double mineCell;
};

// 1024x768 shows 853.33 units across: L = -106.67 and R = 746.67, with h = 48 and g = 12.
constexpr double padLeft = 320 - 1280.0 / 3;
constexpr double padRight = 320 + 1280.0 / 3;

const std::vector<Expected> screens{
    {.name = "phone",
     .pixels = {1136, 640},
     .safePixels = {1136, 640},
     .mode = MetaManager::Mode::phone,
     .unitSize = 24,
     .tileSize = 32,
     .width = 4,
     .scale = 1,
     .top = 120,
     .screen = {320, 320, 1136, 640},
     .frame = {320, 320, 1136, 640},
     .map = {320, 320, 896, 640},
     .timer = {-248 + 16 + 0.925 * 64, 48, 1.85 * 64, 64},
     .score = {-248 + 16 + 3.35 * 64, 48, 128, 64},
     .level = {-248 + 16 + 48, 48, 96, 64},
     .coin = {-248 + 32 + 224, 48, 256, 64},
     .pause = {888 - 64, 48, 64, 64},
     .review = {888 - 160, 48, 64, 64},
     .homeButton = {-248 + 90, 640 - 90, 72, 72},
     .playButton = {888 - 90, 640 - 90, 72, 72},
     .stripCell = {0, 0, 0.2 * 1136, 400},
     .stripMap = {320, 320, 1136, 400},
     .mineMap = {320, 320, 31 * 20, 43 * 20},
     .mineCell = 20},
    {.name = "pad",
     .pixels = {1024, 768},
     .safePixels = {1024, 768},
     .mode = MetaManager::Mode::pad,
     .unitSize = 18,
     .tileSize = 24,
     .width = 3,
     .scale = 0.75,
     .top = 80,
     .screen = {320, 320, 2560.0 / 3, 640},
     .frame = {320, 320, 2560.0 / 3, 640},
     .map = {320, 320, 672, 480},
     .timer = {padLeft + 12 + 0.925 * 48, 36, 1.85 * 48, 48},
     .score = {padLeft + 12 + 3.35 * 48, 36, 96, 48},
     .level = {padLeft + 12 + 36, 36, 72, 48},
     .coin = {padLeft + 24 + 168, 36, 192, 48},
     .pause = {padRight - 48, 36, 48, 48},
     .review = {padRight - 120, 36, 48, 48},
     .homeButton = {padLeft + 75, 640 - 75, 54, 54},
     .playButton = {padRight - 75, 640 - 75, 54, 54},
     .stripCell = {0, 0, 0.2 * 2560 / 3, 400},
     .stripMap = {320, 320, 2560.0 / 3, 400},
     .mineMap = {320, 320, 31 * 15, 43 * 15},
     .mineCell = 15},
    // A notch takes 40 units off each side of a wide screen: the safe area still leaves room for the phone layout,
    // and everything placed from it moves in while the whole frame keeps the actual size.
    {.name = "notched phone",
     .pixels = {1376, 640},
     .safePixels = {1296, 640},
     .mode = MetaManager::Mode::phone,
     .unitSize = 24,
     .tileSize = 32,
     .width = 4,
     .scale = 1,
     .top = 120,
     .screen = {320, 320, 1296, 640},
     .frame = {320, 320, 1376, 640},
     .map = {320, 320, 896, 640},
     .timer = {-328 + 16 + 0.925 * 64, 48, 1.85 * 64, 64},
     .score = {-328 + 16 + 3.35 * 64, 48, 128, 64},
     .level = {-328 + 16 + 48, 48, 96, 64},
     .coin = {-328 + 32 + 224, 48, 256, 64},
     .pause = {968 - 64, 48, 64, 64},
     .review = {968 - 160, 48, 64, 64},
     .homeButton = {-328 + 90, 640 - 90, 72, 72},
     .playButton = {968 - 90, 640 - 90, 72, 72},
     .stripCell = {0, 0, 0.2 * 1296, 400},
     .stripMap = {320, 320, 1296, 400},
     .mineMap = {320, 320, 31 * 20, 43 * 20},
     .mineCell = 20},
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

        const auto& [pos, uis] = std::tie(layout.pos, layout.uis);
        for (const auto& [seen, box, what] : {std::tuple{pos.screen, expected.screen, "pos.screen"},
                                              {pos.frame, expected.frame, "pos.frame"},
                                              {pos.map, expected.map, "pos.map"},
                                              {uis.timer, expected.timer, "uis.timer"},
                                              {uis.score, expected.score, "uis.score"},
                                              {uis.level, expected.level, "uis.level"},
                                              {uis.coin, expected.coin, "uis.coin"},
                                              {uis.pause, expected.pause, "uis.pause"},
                                              {uis.sound, expected.pause, "uis.sound"},
                                              {uis.review, expected.review, "uis.review"},
                                              {uis.homeButton, expected.homeButton, "uis.homeButton"},
                                              {uis.leftButton, expected.homeButton, "uis.leftButton"},
                                              {uis.playButton, expected.playButton, "uis.playButton"},
                                              {uis.rightButton, expected.playButton, "uis.rightButton"},
                                              {layout.maps.map, expected.stripMap, "maps.map"},
                                              {layout.tiles.map, expected.mineMap, "tiles.map"}}) {
            expectBox(seen, box, what);
        }
        EXPECT_NEAR(layout.maps.tile.cell.width, expected.stripCell.width, 1e-9);
        EXPECT_EQ(layout.maps.tile.cell.height, expected.stripCell.height);
        EXPECT_EQ(layout.tiles.tile.cell, (Size{expected.mineCell, expected.mineCell}));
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
