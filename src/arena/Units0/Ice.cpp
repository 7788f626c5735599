/*
 * Covers a frozen unit with a sprite of its full diameter and replays the sheet at random
 * intervals while the block lasts.
 */
#include "arena/Units0/Ice.h"

#include "arena/Units0/Chance.h"
#include "arena/Units0/Effects.h"
#include "shell/Services.h"

namespace Units0 {

using namespace platform;
using shell::sounds;

Ice::Ice(Group layer, const Circle& unit) : sprite(newArenaSprite("ice", layer, unit.centre, 2 * unit.radius)) {
    shimmer();
    sounds().sound("frozen1");
}

// Also covers a block that goes without explode(), such as when its mob is destroyed while frozen.
Ice::~Ice() {
    sprite.remove();
}

void Ice::explode() const {
    sounds().sound("unfrozen" + std::to_string(random(1, 3)));
    sprite.remove();
}

void Ice::result(Point target, Millis time, Easing easing) const {
    // The shimmer's timer runs on this sprite too, and would replay the sheet in flight.
    cancel(sprite);
    animate(sprite).moveTo(target).over(time).eased(easing).thenRemove();
}

void Ice::shimmer() {
    sprite.play();
    animate(sprite).over(randomTime(500ms, 1200ms)).then(*this, [this] { shimmer(); });
}

} // namespace Units0
