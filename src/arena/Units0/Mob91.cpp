/*
 * Alternates between the base class's update and a timed swing that replaces it: a frozen mob in
 * reach starts the swing, and its end thaws what is in reach then.
 */
#include "arena/Units0/Mob91.h"

#include "arena/Units0/Effects.h"

namespace Units0 {

using namespace platform;

Mob91::Mob91(const Params& params)
    : Mob00(params), sickle(addImage(newArenaSprite("sickle", group, position, 4 * size))) {
    // With its anchor far below it, turning the picture swings it around the mob.
    sickle.setAnchor(0.5, 2).hide();
}

void Mob91::update(Millis dt) {
    if (!isSwinging) {
        Mob00::update(dt);
        if (engine.checkFrozen(reach())) {
            swing();
        }
    } else if (timer.advance(dt)) {
        walk();
        engine.thawFrozen(reach());
    }
}

void Mob91::swing() {
    constexpr Millis swingTime = 1000ms;

    isSwinging = true;
    timer.restart(swingTime);
    sprite.setSequence("hide").play();
    spin = animate(sickle.setRotation(0).show()).rotateTo(360).over(swingTime).eased(ease::in<ease::elastic>);
}

void Mob91::walk() {
    // Thawing comes here too, even when no swing was under way; the exchange then leaves the
    // sprite alone.
    if (std::exchange(isSwinging, false)) {
        sprite.setSequence("show").play();
        hideSickle();
    }
}

void Mob91::hideSickle() const {
    spin.cancel();
    sickle.hide();
}

} // namespace Units0
