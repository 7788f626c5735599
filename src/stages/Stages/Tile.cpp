/*
 * Puts one mob sprite in a place of the strip and moves it between two widths, at rest and in
 * focus. setIndex replaces the sprite and clears the focus, so setFocusIndex has to be called
 * again after it. showLevelUp uses the same focus move twice, first overshooting and then
 * settling.
 */
#include "stages/Stages/Tile.h"

#include "stagekit/Services.h"

namespace Stages {

using namespace platform;
using namespace shell;
using namespace stagekit;

namespace {

double restWidth() {
    return 0.75 * meta().stages.value().map.tile.cell.height;
}

double focusWidth() {
    return 2 * meta().stages.value().unit.size;
}

} // namespace

void Tile::setIndex(int number, Point place) {
    stage = number;
    slot = place;
    isFocused = false;
    image.remove();
    // The old sprite is already gone here, so a number outside 1 to the stage count leaves the
    // place empty.
    if (stage < 1 || stage > tables().stageCount()) {
        return;
    }
    image = sprites().getSprite(tables().mob(stage).name, group, slot).fitWidth(restWidth());
    if (stage > record().game().stage) {
        image.setPixelation(5, 10);
    }
}

void Tile::setFocusIndex(int focusedStage) {
    if (!image.exists() || isFocused == (stage == focusedStage)) {
        return;
    }
    isFocused = !isFocused;
    cancel(image);
    if (isFocused) {
        // It grows over its neighbours' places, and must not hide them.
        image.toBack();
        animateToFocus(1).over(500ms);
    } else {
        animate(image).moveTo(slot).scaleTo(scaleFor(restWidth())).over(500ms);
    }
}

Animation Tile::showLevelUp() const {
    sounds().sound("newMon1");
    cancel(image);
    animateToFocus(1.5).after(300ms).over(500ms).eased(ease::inOut<ease::back>);
    timer(1400ms).then([] { sounds().sound("completeLevelUp1"); });
    // The first zoom runs from 300 to 800 ms, so this one takes over as it ends, and finishes at
    // 1800 ms.
    return animateToFocus(1).after(800ms).to(Property::pixelCell, 1).to(Property::pixelScale, 1).over(1000ms);
}

Animation Tile::animateToFocus(double zoom) const {
    return animate(image).moveTo({slot.x, meta().y0 - 0.1 * meta().ah}).scaleTo(scaleFor(zoom * focusWidth()));
}

} // namespace Stages
