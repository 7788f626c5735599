/*
 * Bolts once when the player comes within half the map's width, then holds its course until a
 * contact.
 */
#include "arena/Units0/Mob52.h"

#include "arena/Units0/Pace.h"

#include <algorithm>

namespace Units0 {

using namespace platform;

void Mob52::updateSpecial(Millis /*dt*/) {
    constexpr double sight = 0.5;
    constexpr double spread = 90;

    const bool wasNear = player.has_value();
    player = findPlayer(sight);
    speed = player ? fastSpeed() : slowSpeed();
    if (player && !wasNear) {
        fleeFrom(*player, spread);
    }
}

void Mob52::doCollided() {
    const std::vector<int> sectors = angles.free();
    // An empty list must go to the base, which makes the mob stand, as there would be no largest
    // element to read.
    if (!player || sectors.empty()) {
        Mob11::doCollided();
        return;
    }
    const auto angleToPlayer = [this](int sector) {
        // Wrapping measures the short way round: a sector at 350 and a player at 10 differ by 340,
        // which becomes -20, so 20 degrees.
        return std::abs(getNormalDegree2(Sectors::centreOf(sector) - degrees(*player)));
    };
    arrow = radians(Sectors::centreOf(*std::ranges::max_element(sectors, {}, angleToPlayer)));
}

} // namespace Units0
