#include "arena/Games/ControlManager1.h"

namespace Games {

using namespace platform;

void ControlManager1::startPlay() {
    ArenaControls::startPlay();
    pointer.startPlay();
}

void ControlManager1::dropSteering() {
    finger.reset();
    pointer.hidePad();
}

void ControlManager1::touchListener(const Touch& touch) {
    if (touch.phase != TouchPhase::moved) {
        dropSteering();
    }
    if (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved) {
        finger = touch.point;
        if (isPlaying()) {
            pointer.showPad();
        }
    }
}

} // namespace Games
