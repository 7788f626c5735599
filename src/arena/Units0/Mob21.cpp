/*
 * Moves slowly until a contact or a thaw sets the fast speed, then brakes evenly down to slow
 * again.
 */
#include "arena/Units0/Mob21.h"

#include "arena/Units0/Pace.h"

#include <algorithm>

namespace Units0 {

Mob21::Mob21(const Params& params) : Mob00(params) {
    speed = slowSpeed();
    sprite.pause().setFrame(1);
}

void Mob21::updateSpecial(platform::Millis dt) {
    speed = std::max(slowSpeed(), speed - speedChange(dt, 1500ms));
}

void Mob21::doCollided() {
    Mob00::doCollided();
    // The base has already picked the heading, so only speed and picture are left.
    speed = fastSpeed();
    sprite.setFrame(1).play();
}

void Mob21::doUnfrozen() {
    Mob00::doUnfrozen();
    speed = fastSpeed();
}

} // namespace Units0
