/*
 * Hands each touch on the stage screen to whatever the status puts in charge, and in normal play
 * sorts touches into buttons and strip drags. The handler is attached by `readyPlay` and detached
 * by `hidePlay`. `touchListener` only records the finger's x; the strip moves when its owner
 * collects the distance with `takeDrag`.
 */
#include "stages/Stages/ControlManager.h"

#include "stagekit/Services.h"
#include "stagekit/Widgets.h"

namespace Stages {

using namespace platform;
using Commons::Navigation;
using Commons::Status;

ControlManager::ControlManager(Commons::Screen& engine, Group baseGroup, std::function<void()> onOption)
    : engine(engine), onOption(std::move(onOption)),
      base(newRect(baseGroup, shell::meta().pos.frame).setImageFill("Res/Backgrounds/t2.png")),
      navigation(engine, Commons::Region::shop, "shop") {}

void ControlManager::startPlay() {
    // A touch cut short on the last visit must not leave the strip or a button held.
    selection.drop();
    Navigation::startPlay();
    base.show();
}

void ControlManager::readyPlay() {
    navigation.readyChangeScene();
    base.onTouch(*this, [this](const Touch& touch) { return routeTouch(touch); });
}

void ControlManager::hidePlay() const {
    Navigation::hidePlay();
    base.clearTouch();
}

bool ControlManager::routeTouch(const Touch& touch) {
    const Status status = engine.getStatus();
    if (status == Status::doing) {
        touchListener(touch);
    } else if (status == Status::tutorial) {
        stagekit::guide().touchListener(touch);
    } else if (status == Status::potion) {
        stagekit::potionBoard().touchListener(touch);
    }
    return true;
}

void ControlManager::touchListener(const Touch& touch) {
    x = touch.point.x;
    if (touch.phase == TouchPhase::began) {
        // Both ends start equal, so a new touch begins with no drag. After a touch that ended at
        // 300, one at 100 would otherwise throw the strip by -200.
        x0 = x;
    }
    const int button = Navigation::getTouchedIndex(touch.point);
    // A touch beside the buttons counts as `mapIndex`, which lies just past the navigation's last
    // index and so cannot be mistaken for a button.
    const int pressed = selection.follow(touch.phase, button == Commons::Selection::none ? mapIndex : button);
    navigation.pressButton(pressed);
    if (Navigation::isOptionIndex(pressed)) {
        onOption();
    }
}

} // namespace Stages
