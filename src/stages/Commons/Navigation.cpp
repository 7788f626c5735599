/*
 * Puts the option menu and the two buttons behind one set of indices: getTouchedIndex turns a
 * point into an index, and pressButton acts on it.
 */
#include "stages/Commons/Navigation.h"

#include "shell/Commons/Selection.h"
#include "stagekit/Services.h"
#include "stagekit/Widgets.h"

namespace Commons {

using namespace stagekit;

void changeScene(Screen& from, Region to) {
    shell::sounds().sound("sceneButton1");
    // The status changes before the next screen opens, so the touch routing that goes by "doing"
    // lets no second press through.
    from.setStatus(Status::change);
    openScreen(to);
}

void Navigation::startPlay() {
    leftButton().startPlay();
    rightButton().startPlay();
    optionMenu().startPlay(Region::stage);
}

void Navigation::readyChangeScene() const {
    leftButton().setTarget(leftLook);
    rightButton().setTarget("play");
}

void Navigation::hidePlay() {
    optionMenu().endPlay();
    leftButton().setEnabled(false);
    rightButton().setEnabled(false);
}

int Navigation::getTouchedIndex(platform::Point point) {
    // The menu is asked first and so wins where it overlaps a button. Its entries keep their own
    // numbers, from 1.
    if (const int entry = optionMenu().getButtonIndex(point); entry > 0) {
        return entry;
    }
    if (rightButton().isSelected(point)) {
        return rightIndex;
    }
    return leftButton().isSelected(point) ? leftIndex : Selection::none;
}

void Navigation::pressButton(int index) const {
    if (index == leftIndex) {
        changeScene(engine, leftTarget);
    } else if (index == rightIndex) {
        potionBoard().playGame();
    } else if (isOptionIndex(index)) {
        optionMenu().pressButton(index);
    }
}

} // namespace Commons
