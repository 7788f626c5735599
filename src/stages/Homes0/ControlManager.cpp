/*
 * Lays the background under the title screen and routes its touches by the screen's status: under
 * "doing" to its own three targets, under "tutorial" to the guide, under "potion" to the potion
 * board. In another status a touch is taken and dropped. Touches are accepted from startPlay until
 * hidePlay, while the image itself stays until endPlay.
 */
#include "stages/Homes0/ControlManager.h"

#include "stagekit/Services.h"
#include "stagekit/Widgets.h"
#include "stages/Commons/Navigation.h"

namespace Homes0 {

using namespace platform;
using namespace stagekit;
using Commons::Region;
using Commons::Status;

namespace {

constexpr int leftIndex = 1;
constexpr int rightIndex = 2;
constexpr int mapIndex = 30;

int getTouchedIndex(Point point) {
    if (leftButton().isSelected(point)) {
        return leftIndex;
    }
    // The buttons are asked first and the rest of the screen counts as the map, so there is no
    // point without a target.
    return rightButton().isSelected(point) ? rightIndex : mapIndex;
}

} // namespace

ControlManager::ControlManager(Commons::Screen& engine, Group group)
    : engine(engine), base(newRect(group, shell::meta().pos.frame).setImageFill("Res/Titles/base1.jpg")) {}

void ControlManager::startPlay() {
    // Forgets a selection from an earlier visit before new touches come in.
    selection.drop();
    base.show().onTouch(*this, [this](const Touch& touch) { return routeTouch(touch); });
}

void ControlManager::readyChangeScene() {
    leftButton().setTarget("shop");
    rightButton().setTarget("mob");
}

void ControlManager::hidePlay() const {
    base.clearTouch();
    leftButton().setEnabled(false);
    rightButton().setEnabled(false);
}

bool ControlManager::routeTouch(const Touch& touch) {
    const Status status = engine.getStatus();
    if (status == Status::doing) {
        // This runs in every touch phase; pressButton does nothing with an index that is none of
        // the three.
        pressButton(selection.follow(touch.phase, getTouchedIndex(touch.point)));
    } else if (status == Status::tutorial) {
        guide().touchListener(touch);
    } else if (status == Status::potion) {
        potionBoard().touchListener(touch);
    }
    return true;
}

void ControlManager::pressButton(int index) {
    if (index == mapIndex) {
        potionBoard().playGame();
    } else if (index == leftIndex) {
        changeScene(engine, Region::shop);
    } else if (index == rightIndex) {
        changeScene(engine, Region::stage);
    }
}

} // namespace Homes0
