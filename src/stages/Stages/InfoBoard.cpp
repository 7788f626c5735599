/*
 * Lays out the board that describes a stage and fills it for one stage at a time. The constructor
 * puts everything into one hidden group, which `startPlay` reveals. `stage` is the number on show,
 * and each change of it or of the language ends in `showInfo`. That compares it with the record's
 * stage to choose between real values and question marks.
 */
#include "stages/Stages/InfoBoard.h"

#include "shell/Commons/Palette.h"
#include "stagekit/Commons/Look.h"
#include "stagekit/Services.h"

namespace Stages {

using namespace platform;
using namespace shell;
using namespace stagekit;

namespace {

constexpr Emboss orangeEmboss{.highlight = Commons::palette::orange.withAlpha(0.4),
                              .shadow = Commons::palette::orangeShade};
constexpr const char* unknown = "????";

} // namespace

InfoBoard::InfoBoard() : images(newGroup().hide()) {
    // Places and sizes are in fifths of the right button's height, from the board's middle.
    const Box button = meta().uis.rightButton;
    const double unit = 0.2 * button.height;
    // With a button 100 high the unit is 20, so `at(-3.8, -4.4)` lies (-76, -88) from the middle.
    const Point middle{button.x - unit, meta().shops.value().unit.centre.y + unit};
    const auto at = [&](double x, double y) { return middle + Point{x, y} * unit; };
    const auto write = [&](Point place, double size) {
        return newText(images, {}, place, {.size = size * unit, .emboss = orangeEmboss});
    };

    Commons::newPlate(images, {middle.x, middle.y - 2 * unit, 11 * unit, 8 * unit}, unit);
    sprites().getSprite("star", images, at(-3.8, -4.4)).setFrame(2).fitWidth(2 * unit);
    level = write(at(-3.8, -4.3), 1).setFill(black);
    // Anchored at its left edge, so names of different lengths begin at the same place; the cost
    // and the count do likewise.
    name = write(at(-2.2, -4.3), 1).setAnchor(0, 0.5);
    reward = write(at(-3.2, -2), 0.75).setFill(Commons::palette::gold).setRotation(-15);
    sprites().getSprite("button", images, at(-0.2, -2)).setSequence("coin").fitWidth(2 * unit);
    cost = write(at(1.5, -2), 1).setAnchor(0, 0.5);
    needs = write(at(-2, 0.4), 1.25);
    count = write(at(1.5, 0.4), 1.25).setAnchor(0, 0.5);
}

void InfoBoard::startPlay() {
    // Set before `loadLang`, which already writes this stage's values.
    stage = record().game().stage;
    loadLang();
    setVisible(true);
}

void InfoBoard::loadLang() const {
    reward.setText(script("reward"));
    needs.setText(script("needs"));
    // The mob's name is a script text too, so a change of language has to rewrite it with the
    // labels.
    showInfo();
}

void InfoBoard::setMob(int number) {
    stage = number;
    showInfo();
}

void InfoBoard::showInfo() const {
    // With the record at stage 3, stages 1 to 3 are open, while 4 shows its number and question
    // marks.
    const bool isOpen = stage <= record().game().stage;
    // Looked up for a locked stage as well, so `stage` must be one the tables have.
    const Data::ArenaMobRow& mob = tables().mob(stage);
    level.setNumber(stage);
    name.setText(isOpen ? script(mob.name) : unknown);
    cost.setText(isOpen ? std::to_string(mob.reward) : unknown);
    count.setText(isOpen ? std::to_string(tables().stage(stage).next) : unknown);
}

} // namespace Stages
