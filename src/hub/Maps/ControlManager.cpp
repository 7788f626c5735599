/*
 * Sorts the touches on the backdrop into drags of the strip and presses of the two buttons.
 * Touches leave through `routeTouch` and take effect when they are handed to `touchListener`. A
 * button press stores the chosen scene and moves the hub to "change", on which the strip's tiles
 * are hidden.
 */
#include "hub/Maps/ControlManager.h"

#include "hub/Commons/Tutorial.h"
#include "shell/Commons/Palette.h"
#include "shell/Services.h"

namespace Maps {

using namespace platform;
using namespace shell;

ControlManager::ControlManager(Hub& engine, Group baseGroup, Group unitGroup,
                               std::function<void(const Touch&)> routeTouch)
    : engine(engine), homeButton("home", meta().uis.homeButton), playButton("play", meta().uis.playButton),
      scroller(engine, unitGroup), selection([this](int index, bool isDown) {
          if (index == freeGround) {
              scroller.setSelected(finger, isDown);
          }
      }) {
    const Rect base = newRect(baseGroup, meta().pos.frame).setFill(Commons::palette::ground);
    base.onTouch(*this, [routeTouch = std::move(routeTouch)](const Touch& touch) {
        routeTouch(touch);
        return true;
    });
    MapUIs::UnitScroller::drawStall(baseGroup);
}

void ControlManager::setStatus(Hub::Status status) {
    // The end of a touch that outlasts "doing" never arrives here.
    selection.drop();
    if (status == Hub::Status::doing) {
        setButtonVisible(true);
    } else if (status == Hub::Status::change) {
        scroller.setTileVisible(false);
    }
}

void ControlManager::touchListener(const Touch& touch) {
    // Must be set before `follow`, because the selection's callback passes `finger` on to the
    // strip.
    finger = touch.point;
    const int pressed = selection.follow(touch.phase, getPressedIndex(finger));
    // A move scrolls only while free ground is selected, so a finger held on a button does not
    // drag the strip.
    if (touch.phase == TouchPhase::moved && selection.index() == freeGround) {
        scroller.movedTouch(finger);
    } else if (pressed == home || pressed == play) {
        pressButton(pressed);
    }
}

ControlManager::Index ControlManager::getPressedIndex(Point point) const {
    if (playButton.isSelected(point)) {
        return play;
    }
    // Whatever is not a button counts as free ground.
    return homeButton.isSelected(point) ? home : freeGround;
}

void ControlManager::pressButton(int index) {
    if (index == play) {
        engine.guide().pressButton("play");
    }
    // Stored before the status changes, so that `target()` already names the new scene when the
    // hub enters "change".
    chosenScene = index == play ? "Game" : "Home";
    engine.setStatus(Hub::Status::change);
    sounds().sound("button1");
}

void ControlManager::setButtonVisible(bool isShown) {
    homeButton.setButtonVisible(isShown);
    playButton.setButtonVisible(isShown);
}

} // namespace Maps
