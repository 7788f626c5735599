/*
 * Spends one point of life on each freezing call; with none left the call reaches the base class,
 * and thawing refills the bar.
 */
#include "arena/Units0/Mob82.h"

namespace Units0 {

using namespace platform;

Mob82::Mob82(const Params& params) : Mob00(params), gauge(addImage(newGroup(group).setPosition(position))) {
    constexpr Color red{1, 0, 0, 0.5};

    const Box box{0, -1.2 * size, 2 * size, 0.4 * size};
    newRect(gauge, box).setFill(grey(0.75, 0.5));
    newRect(gauge, box).setFill(transparent).setStroke(0.08 * size, black);
    // Anchored at the box's left edge, so that a narrower bar shrinks towards the left.
    bar = newRect(gauge, box).setFill(red).setAnchor(0, 0.5).setX(box.left());
}

void Mob82::setFrozen(bool isFreezing) {
    if (isFreezing && life > 0) {
        setLife(life - 1);
    } else {
        Mob00::setFrozen(isFreezing);
    }
}

void Mob82::updateSpecial(Millis /*dt*/) {
    gauge.toFront();
}

void Mob82::doUnfrozen() {
    Mob00::doUnfrozen();
    setLife(fullLife);
}

void Mob82::setLife(int points) {
    life = points;
    // With 15 of the 30 points left, the bar is as wide as `size`, half its full width.
    bar.setWidth(2 * size * life / fullLife).setVisible(life > 0);
}

} // namespace Units0
