#include "arena/Games/ControlManager2.h"

namespace Games {

using namespace platform;

void ControlManager2::dropSteering() {
    drag = {};
    isHeld = false;
    pointer.readyPlay();
}

void ControlManager2::touchListener(const Touch& touch) {
    if (touch.phase == TouchPhase::began && isPlaying()) {
        drag = {touch.point, touch.point};
        isHeld = true;
        pointer.setTouched(true);
    } else if (isHeld) {
        drag.end = touch.point;
        if (touch.phase != TouchPhase::moved) {
            isHeld = false;
            pointer.setTouched(false);
        }
    }
}

} // namespace Games
