/*
 * Loops through walk, hide, vanish and show. The timer decides when a phase ends, and its progress
 * drives the fades. The mob stands still from hide() until walk() restores its speed, and
 * collisions are skipped only while it is away.
 */
#include "arena/Units0/Mob41.h"

#include "arena/Units0/Effects.h"

namespace Units0 {

using namespace platform;

Mob41::Mob41(const Params& params) : Mob00(params) {
    walk();
    timer.startPartWay(0ms);
}

void Mob41::update(Millis dt) {
    // While it is away the walls must not fetch it back.
    if (phase != Phase::vanish) {
        Mob00::update(dt);
    }
    // Comes before the fade, so that a phase just entered sets its own alpha in the same tick.
    if (timer.advance(dt)) {
        nextPhase();
    }
    if (phase == Phase::hide) {
        sprite.setAlpha(1 - timer.progress());
    } else if (phase == Phase::show) {
        sprite.setAlpha(timer.progress());
    }
}

void Mob41::nextPhase() {
    switch (phase) {
    case Phase::walk:
        return hide();
    case Phase::hide:
        return vanish();
    case Phase::vanish:
        return show();
    case Phase::show:
        return walk();
    }
}

void Mob41::walk() {
    phase = Phase::walk;
    timer.setLength(randomTime(2000ms, 4000ms));
    arrow = randomHeading();
    speed = property.speed;
    sprite.setSequence("go").setAlpha(1);
}

void Mob41::hide() {
    phase = Phase::hide;
    // vanish() and show() set no length and rely on this one.
    timer.setLength(500ms); // The next two phases are as long.
    speed = 0;
    sprite.setSequence("hide").play();
}

void Mob41::vanish() {
    constexpr Point offTheMap{1000, -200};

    phase = Phase::vanish;
    // Made before the position changes, so it marks where the mob sank. It grows from the mob's
    // radius to its full width.
    const Sprite pulse = newArenaSprite("pulse", group, position, size);
    animate(pulse).scaleTo(2 * pulse.xScale()).alphaTo(0.5).over(400ms).thenRemove();
    position = offTheMap;
}

void Mob41::show() {
    phase = Phase::show;
    position = engine.getFreePoint(size);
    sprite.setSequence("show").play();
}

} // namespace Units0
