/*
 * Remembers the current heading, since each turn is worked out from it.
 */
#include "battle/Units/Mob2.h"

namespace Units {

Mob2::Mob2(const Params& params, const Data::MobRow& mobid) : Mob1(params, mobid) {
    // Replaces the loose heading that Mob1's constructor took.
    setArrowIndex(alongAxes.headings.draw());
}

void Mob2::checkArrow() {
    if (isCollided || isArrived()) {
        setArrowIndex(turnAside(arrows, arrowIndex));
    }
}

void Mob2::setArrowIndex(int index) {
    arrowIndex = index;
    startRun(index, 2);
}

} // namespace Units
