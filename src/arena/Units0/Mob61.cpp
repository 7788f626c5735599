/*
 * Waits out a random reload time, then asks the host for one spark in each direction. The reload
 * stands still while the mob is frozen.
 */
#include "arena/Units0/Mob61.h"

namespace Units0 {

namespace {

platform::Millis drawReloadTime() {
    return randomTime(2000ms, 5000ms);
}

} // namespace

Mob61::Mob61(const Params& params) : Mob00(params), timer(drawReloadTime()) {
    timer.startPartWay(1000ms);
}

void Mob61::updateSpecial(platform::Millis dt) {
    if (timer.advance(dt)) {
        timer.setLength(drawReloadTime());
        for (const Direction direction : allDirections) {
            engine.addSpark(getUnitProperty(), direction);
        }
    }
}

} // namespace Units0
