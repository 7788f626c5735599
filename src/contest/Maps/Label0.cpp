/*
 * Lays out one ranking row, the header's or an entrant's, in a group, so that moving the group
 * carries the texts and the figure along. A row's count fixes how far below the screen it starts,
 * and isArrived() tells when it has passed the top.
 */
#include "contest/Maps/Label0.h"

#include "shell/Services.h"

#include <algorithm>
#include <fmt/core.h>

namespace Maps {

using namespace platform;
using namespace shell;

namespace {

// Entrants' rows count from 1, so the header stands half a row spacing above the first.
constexpr double headerPlace = 0.5;

Group newRow(ContestMap::Sizes size, double count) {
    return newGroup().setPosition({meta().x0, Label0::startOf(size, count)});
}

} // namespace

Label0::Label0(ContestMap::Sizes size) : unit(size.small), row(newRow(size, headerPlace)) {
    addTexts({script("rank"), script("point"), script("score")}, 0.75 * unit, white, 1);
}

Label0::Label0(ContestMap::Sizes size, const Standing& standing) : unit(size.small), row(newRow(size, standing.count)) {
    const double scale = standing.isPlayer() ? 1.5 : 1;
    addTexts(
        {fmt::format("{}.", standing.rank), fmt::format("{} pts", standing.point), fmt::format("{}", standing.score)},
        unit, rgb(0x01efef), scale);
    sprites().getSprite(fmt::format("body{}", standing.unitType), row, {0.75 * unit, 0}).fitWidth(scale * unit);
    if (standing.isPlayer()) {
        animate(row).blink(800ms);
    }
}

double Label0::startOf(ContestMap::Sizes size, double count) {
    // With both sizes 40, the row of count 2 starts 40 + 2 * 1.5 * 40 = 160 below the screen's
    // bottom edge.
    return meta().pos.frame.bottom() + size.small + count * 1.5 * size.large;
}

bool Label0::isArrived() const {
    return row.y() + unit < meta().pos.frame.top();
}

void Label0::addTexts(const Texts& texts, double fontSize, Color color, double scale) const {
    // A text shrinks where it would leave a 4:3 screen, or run into its neighbour: "1." and "25 pts" are not "1.25".
    const auto add = [&](const std::string& words, double x, double anchor, double room) {
        const Text text = newText(row, words, {x, 0}, {.size = fontSize, .emboss = Emboss{black, black}});
        text.setFill(color).setAnchor(anchor, 0.5).setScale(std::min(scale, room / text.width()));
    };
    const double halfScreen = meta().sw / 2 - unit / 5;
    // The rank ends 4 units left of the middle and grows leftwards, so its room is what remains to
    // the screen's edge. On a narrow screen that could shrink to nothing or below; the floor of
    // one unit keeps the scale positive.
    add(texts.rank, -4 * unit, 1, std::max(halfScreen - 4 * unit, unit));
    // Centred at -2 units, the points reach from -3.6 to -0.4 at most, clear of the rank on their
    // left and of the player's larger figure, which begins at 0.
    add(texts.point, -2 * unit, 0.5, 3.2 * unit);
    add(texts.score, 2 * unit, 0, halfScreen - 2 * unit);
}

} // namespace Maps
