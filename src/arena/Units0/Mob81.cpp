/*
 * Switches a shield on and off by one timer; raising or dropping it sets the next phase's length
 * and the sprite's sequence together.
 */
#include "arena/Units0/Mob81.h"

namespace Units0 {

Mob81::Mob81(const Params& params) : Mob00(params) {
    // Has to come first, as it sets the timer's length, which startPartWay takes as its upper
    // bound.
    setShield(false);
    timer.startPartWay(1ms);
}

void Mob81::setFrozen(bool isFreezing) {
    if (isFreezing && isShielded) {
        effectIce(1);
    } else {
        Mob00::setFrozen(isFreezing);
    }
}

void Mob81::updateSpecial(platform::Millis dt) {
    if (timer.advance(dt)) {
        setShield(!isShielded);
    }
}

void Mob81::setShield(bool isUp) {
    isShielded = isUp;
    timer.setLength(isUp ? 2000ms : randomTime(2000ms, 4000ms));
    sprite.setSequence(isUp ? "safe" : "go").play();
}

} // namespace Units0
