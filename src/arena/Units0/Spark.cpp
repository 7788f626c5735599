/*
 * Moves a spark each frame, asks the arena what it touched, and marks it as ended once the arena
 * calls it spent or its time is up; its sprite stays until the object is destroyed.
 */
#include "arena/Units0/Spark.h"

#include "arena/Units0/Effects.h"
#include "arena/Units0/Pace.h"

namespace Units0 {

using namespace platform;

Spark::Spark(ArenaHost& engine, const Circle& shooter, Direction arrow)
    : engine(engine), body(shooter), arrow(arrow), sprite(newSpark().play()) {}

Spark::~Spark() {
    sprite.remove();
}

void Spark::update(Millis dt) {
    constexpr Millis lifetime = 1000ms;

    // At the slow speed this adds up to a fifth of the map's width over the whole lifetime.
    body.centre = getNextPos(body.centre, arrow, slowSpeed() * dt.count());
    const auto [isSpent, isHit] = engine.checkSpark(body);
    if (isHit) {
        explodeEffect();
    }
    timesum += dt;
    hasEnded = isSpent || timesum >= lifetime;
    sprite.setPosition(body.centre);
}

void Spark::explodeEffect() const {
    for (const Direction direction : allDirections) {
        animate(newSpark().setAlpha(0.5))
            .moveTo(getNextPos(body.centre, direction, 5 * body.radius))
            .over(700ms)
            .eased(ease::out<ease::cubic>)
            .thenRemove();
    }
}

Sprite Spark::newSpark() const {
    return newArenaSprite("spark", engine.getGroup(), body.centre, 2 * body.radius);
}

} // namespace Units0
