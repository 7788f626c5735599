/*
 * Turns touches and keys into steering, pausing and item use during a battle. Touches arrive at
 * the full-frame base, and the engine's status decides whether they go to the controls here or to
 * the UI manager. setStatus shows and hides the controls to match the phase, while startPlay and
 * endPlay attach and detach the key listener. Items report their changes straight to the unit
 * manager.
 */
#include "battle/Games/ControlManager.h"

#include "battle/Games/GameManager.h"
#include "shell/Services.h"

namespace Games {

using namespace platform;
using shell::meta;

ControlManager::ControlManager(GameManager& engine)
    : engine(engine), base(newRect({}, meta().pos.frame).setFill(grey(0.1)).toBack()),
      itemButtons{makeItemButton(Item::item1, {-1, 0}), makeItemButton(Item::item2, {-0.75, -0.75}),
                  makeItemButton(Item::item3, {0, -1})},
      pauseButton("pause", meta().uis.pause) {}

/// The item buttons stand on an arc about the lower right corner; `offset` is in radii of that arc.
GameUIs::GameButton ControlManager::makeItemButton(Item item, Point offset) {
    const double side = 2 * meta().tileSize;
    const double inset = 4 * meta().unitSize;
    const Point pivot{meta().pos.screen.right() - inset, meta().pos.screen.bottom() - inset};
    // The arc's radius is three button sides, or 6 tiles: the first item stands 6 tiles left of
    // the pivot, the third 6 tiles above it, and the second 4.5 tiles both left and up.
    const Point centre = pivot + offset * (3 * side);
    // The callback keeps a pointer to this manager, so the manager must stay at its address as
    // long as the buttons live.
    return {item, {centre.x, centre.y, side, side}, [this, item](ItemStatus status) {
                engine.unitManager().setStatus(item, status);
            }};
}

void ControlManager::startPlay() {
    // Forgets a finger and a direction left over from before, so the battle does not start with
    // the character already steered.
    systemEvent();
    base.show().onTouch(*this, [this](const Touch& touch) {
        routeTouch(touch);
        return true;
    });
    for (auto& button : itemButtons) {
        // This reports ready for each item through the engine's unit manager, which must therefore
        // be usable by now.
        button.startPlay();
    }
    events().key.add(*this, [this](const Key& key) { keyListener(key); });
}

void ControlManager::endPlay() {
    events().key.remove(*this);
}

void ControlManager::setStatus(Status status) {
    switch (status) {
    case Status::doing:
        setButtonsVisible(true);
        break;
    // The pad stays, because routeTouch still passes touches on in this phase and the player can
    // go on steering until showResult.
    case Status::result:
        setButtonsVisible(false);
        break;
    case Status::showResult:
        dpad.setDpadVisible(false);
        break;
    case Status::pause:
    case Status::change:
        setButtonsVisible(false);
        dpad.setDpadVisible(false);
        break;
    default:
        break;
    }
}

void ControlManager::setButtonsVisible(bool isShown) {
    pauseButton.setButtonVisible(isShown);
    for (auto& button : itemButtons) {
        button.setButtonVisible(isShown);
    }
}

void ControlManager::update(Millis dt) {
    for (auto& button : itemButtons) {
        button.update(dt);
    }
}

void ControlManager::systemEvent() {
    selection.drop();
    dpad.release();
}

void ControlManager::routeTouch(const Touch& touch) {
    const Status status = engine.getStatus();
    // In any other status the touch has no effect on the controls or the board.
    if (status == Status::doing || status == Status::result) {
        touchListener(touch);
    } else if (status == Status::pause) {
        engine.uiManager().touchListener(touch);
    }
}

void ControlManager::touchListener(const Touch& touch) {
    const int pressed = selection.follow(touch.phase, getTouchedIndex(touch.point));
    // Read after follow, so that it already reflects this touch.
    const bool isOnPad = selection.index() == mapIndex;
    switch (touch.phase) {
    case TouchPhase::began:
        // The pad is centred on the finger before it is shown, so steering is measured from where
        // the touch began.
        dpad.setCentre(touch.point);
        if (isOnPad) {
            dpad.setDpadVisible(true);
        }
        break;
    case TouchPhase::moved:
        if (isOnPad) {
            dpad.checkArrow(touch.point);
        }
        break;
    case TouchPhase::ended:
    case TouchPhase::canceled:
        pressButton(pressed);
        dpad.release();
        break;
    }
}

int ControlManager::getTouchedIndex(Point point) const {
    // Items come before the pause button, and later items before earlier ones, which settles a
    // point that lies in two areas. The third item gives pauseIndex + 3. Hidden item buttons still
    // claim their area, so a touch there does not steer.
    for (int item = static_cast<int>(itemButtons.size()); item >= 1; --item) {
        if (itemButtons[item - 1].isSelected(point)) {
            return pauseIndex + item;
        }
    }
    return pauseButton.isSelected(point) ? pauseIndex : mapIndex;
}

/// The item buttons take their own taps. A finger may still be on the pause button when the result phase begins.
void ControlManager::pressButton(int index) {
    if (index == pauseIndex && engine.getStatus() == Status::doing) {
        engine.setStatus(Status::pause);
    }
}

void ControlManager::keyListener(const Key& key) {
    const Status status = engine.getStatus();
    // Leaving out the result phases keeps a key from putting a finished battle back into doing.
    const bool isPlaying = status == Status::ready || status == Status::doing || status == Status::pause;
    if (!isPlaying || key.phase != KeyPhase::down) {
        return;
    }
    if (key.name == "q") {
        engine.setStatus(Status::pause);
    } else if (key.name == "a") {
        engine.setStatus(Status::doing);
    }
}

} // namespace Games
