/*
 * Lets the pad decide both heading and movement; contacts never turn this unit, because its
 * checkArrow draws no new heading.
 */
#include "battle/Units0/User.h"

#include "battle/Games/UnitManager.h"

namespace Units0::early {

void User::update(platform::Millis dt) {
    checkArrow();
    if (isMove) {
        moveUnit(dt);
        updateImages();
    }
}

void User::checkArrow() {
    const std::optional<double> heading = engine.pad.getTouch();
    isMove = heading.has_value();
    if (heading) {
        setArrow(*heading);
    }
}

} // namespace Units0::early
