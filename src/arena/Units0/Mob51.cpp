/*
 * Draws a new heading on every update while the player is within half the map's width, which makes
 * the mob jitter.
 */
#include "arena/Units0/Mob51.h"

#include "arena/Units0/Pace.h"

namespace Units0 {

void Mob51::updateSpecial(platform::Millis /*dt*/) {
    constexpr double sight = 0.5;
    constexpr double spread = 30;

    const auto player = findPlayer(sight);
    speed = player ? fastSpeed() : slowSpeed();
    if (player) {
        fleeFrom(*player, spread);
    }
}

} // namespace Units0
