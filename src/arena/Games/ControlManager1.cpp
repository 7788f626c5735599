/*
 * Steers by where the finger is: a touch that begins or ends drops the earlier steering, and a
 * begun or moved one is followed.
 */
#include "arena/Games/ControlManager1.h"

namespace Games {

using namespace platform;

void ControlManager1::startPlay() {
    ArenaControls::startPlay();
    pointer.startPlay();
}

void ControlManager1::dropSteering() {
    pointer.release();
}

void ControlManager1::touchListener(const Touch& touch) {
    if (touch.phase != TouchPhase::moved) {
        dropSteering();
    }
    if (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved) {
        pointer.follow(touch.point);
        // Following goes on in any status, but the pad appears only in play.
        if (isPlaying()) {
            pointer.showPad();
        }
    }
}

} // namespace Games
