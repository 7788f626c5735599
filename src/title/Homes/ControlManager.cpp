/*
 * Catches touches on a black rectangle and routes them by the title's status: to the buttons while
 * it is doing, otherwise to the boards of the UI manager. Selection follows a press and yields a
 * target, which either works a button or, on free ground, sets the status that changes the scene.
 * startPlay puts the touch listener on and endPlay takes it off.
 */
#include "title/Homes/ControlManager.h"

#include "shell/Services.h"
#include "shell/Settings.h"
#include "title/Homes/HomeManager.h"

namespace Homes {

using namespace platform;
using namespace shell;

ControlManager::ControlManager(HomeManager& engine)
    : engine(engine), base(newRect({}, meta().pos.frame).setFill(black)), review("review", meta().uis.review),
      sound("sound", Data::Option::sound, meta().uis.sound) {}

void ControlManager::startPlay() {
    selection.drop();
    base.show().onTouch(*this, [this](const Touch& touch) { return routeTouch(touch); });
}

void ControlManager::hidePlay() {
    setButtonVisible(false);
}

void ControlManager::endPlay() {
    base.hide().clearTouch();
}

void ControlManager::setButtonVisible(bool isShown) {
    review.setButtonVisible(isShown);
    sound.setButtonVisible(isShown);
}

bool ControlManager::routeTouch(const Touch& touch) {
    // Once a tap has set the status to change, touches go to the UI manager, which has no board
    // for it, so a second tap cannot change the scene again.
    if (engine.status() == Status::doing) {
        touchListener(touch);
    } else {
        engine.uiManager().touchListener(touch);
    }
    return true;
}

void ControlManager::touchListener(const Touch& touch) {
    const int pressed = selection.follow(touch.phase, getTouchedIndex(touch.point));
    if (pressed == freeGround) {
        engine.setStatus(Status::change);
    } else if (pressed != Commons::Selection::none) {
        pressButton(pressed);
    }
}

ControlManager::Target ControlManager::getTouchedIndex(Point point) const {
    if (sound.isSelected(point)) {
        return soundButton;
    }
    // A miss of both buttons is a target of its own, which keeps a tap on the backdrop apart from
    // Selection::none.
    return review.isSelected(point) ? reviewButton : freeGround;
}

void ControlManager::pressButton(int index) {
    if (index == soundButton) {
        user().changeOption(Data::Option::sound);
        sound.loadStatus();
    } else {
        showReview();
    }
    // Last, so that switching the sound on clicks and switching it off does not.
    sounds().sound("button1");
}

void ControlManager::showReview() {
    host().system.showRatePopup(settings().store);
}

} // namespace Homes
