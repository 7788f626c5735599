/*
 * Works out the layout from the screen's size, first the mode, then sizes and boxes that depend on
 * it. The constructor fills the constant members in the order in which the class declares them,
 * and later ones read earlier ones: `makeUis` needs `pos` and `tileSize`, for example, so moving a
 * declaration can make a layout read values not yet set. The stage and shop records are made on
 * request, `initStages` before `initShops`.
 */
#include "shell/Data/MetaManager.h"

#include "shell/Services.h"

namespace Data {

using namespace platform;
using namespace shell;

namespace {

constexpr double playfieldRatio = 1.4;
constexpr double phoneMargin = 120;
constexpr double padScale = 0.75;

} // namespace

// The phone layout is taken when the full-height playfield and both margins fit the safe width. At
// a height of 750 that needs 240 + 1050 = 1290; anything narrower gets the pad layout.
MetaManager::MetaManager(const Screen& screen)
    : aw(screen.actual.width), ah(screen.actual.height), sw(screen.safe.width), sh(screen.safe.height), x0(ah / 2),
      y0(ah / 2), mode(2 * phoneMargin + playfieldRatio * ah <= sw ? Mode::phone : Mode::pad), unitSize(byMode(24, 18)),
      tileSize(byMode(32, 24)), pos(makePos()), tiles(makeTiles()), uis(makeUis()), maps(makeMaps()) {}

MetaManager::Pos MetaManager::makePos() const {
    const double scale = byMode(1, padScale);
    const LayoutBox map{x0, y0, playfieldRatio * ah * scale, ah * scale};
    // On a pad 768 high the playfield is 576 high, which leaves a `top` of (768 - 576) / 2 = 96.
    return {.screen = {x0, y0, sw, sh},
            .frame = {x0, y0, aw, ah},
            .map = map,
            .top = byMode(phoneMargin, (ah - map.height) / 2),
            .scale = scale};
}

MetaManager::Field MetaManager::makeTiles() const {
    const double cell = byMode(20, 15);
    // Cell 16, 22 is the exact middle of 31 by 43, so the box around the centre lines up with the
    // cells. It measures 620 by 860 on a phone, 465 by 645 on a pad.
    const Grid grid{.columns = 31, .rows = 43, .centre = {16, 22}, .cell = {cell, cell}};
    return {grid, grid.boxAround(centre())};
}

MetaManager::Uis MetaManager::makeUis() const {
    const LayoutBox& safe = pos.screen;

    const double row = std::ceil(2 * tileSize);
    const double gap = row / 4;
    // Takes the centre's x and a width counted in row heights. With a row of 64 the gap is 16, and
    // the centre lies 48 below the safe top.
    const auto inTopRow = [&](double x, double widthInRows) {
        return LayoutBox{x, safe.top() + row / 2 + gap, widthInRows * row, row};
    };
    const LayoutBox topRight = inTopRow(safe.right() - row, 1);

    const double inset = 0.75 * byMode(120, 100);
    const double side = std::ceil(3 * unitSize);
    const LayoutBox bottomLeft{safe.left() + inset, safe.bottom() - inset, side, side};
    const LayoutBox bottomRight{safe.right() - inset, safe.bottom() - inset, side, side};

    // The stage design's widgets are measured in half margins.
    const double half = pos.top / 2;
    const double widgetY = y0 - row / 2 + half;

    // The top row is placed by centres, but chosen by edges: the timer and the level both start
    // one gap from the safe left, since each centre is offset by half its width. The coin box
    // starts one gap after the level, and the score half a row after the timer.
    return {.width = byMode(4, 3),
            .timer = inTopRow(safe.left() + gap + 0.925 * row, 1.85),
            .score = inTopRow(safe.left() + gap + 3.35 * row, 2),
            .level = inTopRow(safe.left() + gap + 0.75 * row, 1.5),
            .coin = inTopRow(safe.left() + 2 * gap + 3.5 * row, 4),
            .pause = topRight,
            .sound = topRight,
            .review = inTopRow(safe.right() - 2.5 * row, 1),
            .homeButton = bottomLeft,
            .playButton = bottomRight,
            .leftButton = bottomLeft,
            .rightButton = bottomRight,
            .potion = {{x0 + 0.27 * sw, widgetY, 1.75 * half, 0.5 * half}, 0.25 * half},
            .counter = {{x0 - 0.125 * sw, widgetY, 0.25 * half, 0.5 * half}, 0.125 * half, 0.0625 * half, 0.375 * half},
            .option = {safe.right() - 0.72 * half, widgetY, 1.2 * half, 1.44 * half}};
}

MetaManager::Field MetaManager::makeMaps() const {
    // Five cells of a fifth each span the safe width exactly.
    const Grid grid{.columns = 5, .rows = 1, .centre = {3, 1}, .cell = {0.2 * sw, 400}};
    return {grid, grid.boxAround(centre())};
}

void MetaManager::initStages() {
    const Grid grid{.columns = 7, .rows = 1, .centre = {4, 1}, .cell = {stageTileWidth, byMode(128, 96)}};
    stages = {.map = {grid, {pos.frame.x, pos.frame.y + 0.2 * sh}},
              .unit = {{x0, y0 - 0.1 * sh}, 0.2 * sw * pos.scale}};
}

void MetaManager::initShops() {
    // `value` throws if `initStages` has not run.
    const auto& [map, unit] = stages.value();
    // The button is a copy, so `uis` keeps its own. Offsets count in the button's height: -1, 0
    // and 1 stack three touching boxes around the figure's height.
    const auto besideFigure = [y = unit.centre.y](LayoutBox button, double rowsDown) {
        button.y = y + rowsDown * button.height;
        return button;
    };
    shops = {
        .map = map,
        .unit = unit,
        .items = {besideFigure(uis.leftButton, -1), besideFigure(uis.leftButton, 0), besideFigure(uis.leftButton, 1)},
        .buy = besideFigure(uis.rightButton, 1.25)};
}

} // namespace Data
