/*
 * Blinks the sprite except while the mob is frozen.
 */
#include "arena/Units0/Mob2.h"

namespace Units0 {

Mob2::Mob2(const Params& params) : Mob00(params) {
    startBlink();
}

void Mob2::doFrozen() {
    Mob00::doFrozen();
    blink.cancel();
    // The blink may stop at any alpha, so full visibility is restored.
    sprite.setAlpha(1);
}

void Mob2::doUnfrozen() {
    Mob00::doUnfrozen();
    startBlink();
}

void Mob2::startBlink() {
    blink = platform::animate(sprite).blink(2000ms);
}

} // namespace Units0
