/*
 * Redraws the heading whenever a timer of random length runs out. Contacts turn the mob as well,
 * without restarting the period.
 */
#include "arena/Units0/Mob31.h"

namespace Units0 {

namespace {

platform::Millis drawPeriod() {
    return randomTime(500ms, 2000ms);
}

} // namespace

Mob31::Mob31(const Params& params) : Mob00(params), timer(drawPeriod()) {
    timer.startPartWay(1ms);
}

void Mob31::updateSpecial(platform::Millis dt) {
    if (timer.advance(dt)) {
        turn();
    }
}

void Mob31::turn() {
    arrow = randomHeading();
    timer.setLength(drawPeriod());
}

} // namespace Units0
