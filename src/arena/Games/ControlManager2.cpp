/*
 * Steers by drags that begin during play, and ignores a finger that was already down.
 */
#include "arena/Games/ControlManager2.h"

namespace Games {

using namespace platform;

void ControlManager2::dropSteering() {
    isHeld = false;
    pointer.readyPlay();
}

void ControlManager2::touchListener(const Touch& touch) {
    if (touch.phase == TouchPhase::began && isPlaying()) {
        pointer.startDrag(touch.point);
        isHeld = true;
        pointer.setTouched(true);
    } else if (isHeld) {
        // The point of release still counts, so it is passed on before the hold ends.
        pointer.dragTo(touch.point);
        if (touch.phase != TouchPhase::moved) {
            isHeld = false;
            pointer.setTouched(false);
        }
    }
}

} // namespace Games
