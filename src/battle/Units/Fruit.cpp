/*
 * Moves a fruit from rim to rim until it is caught, which scores its kind and marks it for removal
 * by the manager's next pass.
 */
#include "battle/Units/Fruit.h"

#include "battle/Games/UnitManager.h"
#include "shell/Services.h"

namespace Units {

using namespace platform;
using namespace Games;

Fruit::Fruit(UnitManager& engine, int seq, const Disc& body, Direction exit, int turn)
    : engine(engine), seq(seq), body(body), arrow(turned(exit, turn)), turn(turn), image(newImage()) {}

Sprite Fruit::newImage() const {
    return shell::sprites().getUnit("fruit" + std::to_string(seq), engine.group, body.centre, 2 * body.size);
}

void Fruit::update(Millis dt) {
    constexpr Millis pace = 110ms; // For a step of its own size.
    // In 220 ms it covers twice its size.
    body.centre = getNextPos(body.centre, arrow, body.size * (dt / pace));
    if (const auto onRim = engine.checkResult(body)) {
        body.centre = *onRim;
        arrow = turned(arrow, turn);
    }
    image.setPosition(body.centre);
}

void Fruit::setCatch() {
    constexpr double aboveArena = -100;
    alive = false;
    // The flight needs a sprite of its own, because the fruit's image leaves the screen as soon as
    // the fruit is destroyed.
    animate(newImage()).yTo(aboveArena).over(100ms).thenRemove();
    engine.scorekeeper.addResult(seq);
    shell::sounds().sound("fruit1");
}

void Fruit::showResultStatus(Millis fadeTime) const {
    animate(image).alphaTo(0).over(fadeTime);
}

} // namespace Units
