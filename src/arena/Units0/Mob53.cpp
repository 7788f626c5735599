/*
 * Glides down to the slow speed and bolts when an armed mob finds the player within 0.4 of the
 * map's width.
 */
#include "arena/Units0/Mob53.h"

#include "arena/Units0/Effects.h"
#include "arena/Units0/Pace.h"

#include <algorithm>

namespace Units0 {

using namespace platform;

void Mob53::updateSpecial(Millis dt) {
    constexpr double sight = 0.4;

    // Braking comes first, so a bolt in this tick starts at full speed.
    speed = std::max(slowSpeed(), speed - speedChange(dt, 2000ms));
    flashRest -= dt;
    if (const auto player = findPlayer(sight); player && isArmed) {
        startle(*player);
    }
}

void Mob53::doCollided() {
    Mob00::doCollided();
    isArmed = true;
}

void Mob53::startle(double player) {
    constexpr double spread = 30;

    fleeFrom(player, spread);
    speed = fastSpeed();
    isArmed = false;
    // Contacts can rearm the mob quickly, so flashes are held 500 ms apart while the bolt itself
    // is not limited.
    if (flashRest <= 0ms) {
        flashRest = 500ms;
        animate(newArenaSprite("pulse", group, position, 1.5 * size)).alphaTo(0).over(100ms).thenRemove();
    }
}

} // namespace Units0
