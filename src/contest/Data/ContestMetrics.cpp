/*
 * Derives the positions and sizes of the contest's screens from the shared metrics, with pos.ui as
 * the unit for boards and their square buttons.
 */
#include "contest/Data/ContestMetrics.h"

#include "hub/Commons/Palette.h"

namespace Data {

using namespace platform;

namespace {

/// In the top row, left of the corner button. The first square of the panel is left free for a picture.
ScoreBarLayout trophyLayout(const MetaManager& meta) {
    const LayoutBox& corner = meta.uis.pause;
    const double row = corner.height;
    // Boxes are placed by their centres. With a row of 40, the base is 160 wide and ends 10 left
    // of the corner button.
    const LayoutBox base{corner.left() - 2.25 * row, corner.y, 4 * row, row};
    // With the same row, the bar is 110 wide and centred 15 right of the base's centre, which
    // leaves 40 free on its left, the picture's square, and 10 on its right.
    const LayoutBox bar{base.x + 0.375 * row, base.y + 0.23 * row, 2.75 * row, row / 4};
    return {.base = {base, 0.3 * row, meta.uis.width},
            .score = {bar.right(), base.y - 0.16 * row},
            .fontSize = 0.45 * row,
            .bar = {bar, bar.height / 2, meta.uis.width / 2}};
}

} // namespace

ContestMetrics::ContestMetrics(const MetaManager& meta)
    : pos{.ui = 32,
          .map = {meta.x0, meta.y0, meta.mode == MetaManager::Mode::phone ? 400.0 : 320.0, meta.pos.map.height}},
      uis{.round = 8, .stroke = 4.5, .levelscore = meta.uis.level, .trophy = trophyLayout(meta)} {}

LayoutBox ContestMetrics::squareAt(double across, double down) const {
    const Point centre = at(across, down);
    return {centre.x, centre.y, pos.ui, pos.ui};
}

Rect ContestMetrics::setBaseColor(Rect panel) const {
    return panel.setFill(Commons::palette::night).setStroke(2 * uis.stroke, Commons::palette::violet);
}

} // namespace Data
