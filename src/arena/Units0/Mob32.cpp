/*
 * Bends the path by 10 degrees per period, so a shorter period gives a tighter curve.
 */
#include "arena/Units0/Mob32.h"

namespace Units0 {

Mob32::Mob32(const Params& params) : Mob31(params) {
    drawCurve();
    timer.setLength(period);
}

void Mob32::turn() {
    constexpr double step = platform::radians(10);
    // A step stays well under one full turn, so a single correction is enough: 355 + 10 degrees
    // becomes 5.
    arrow = getNormalRadian(arrow + sense * step);
    timer.setLength(period);
}

void Mob32::doCollided() {
    // The new period takes effect from the next turn().
    drawCurve();
    Mob31::doCollided();
}

void Mob32::drawCurve() {
    sense = evenChance() ? 1 : -1;
    period = randomTime(100ms, 500ms);
}

} // namespace Units0
