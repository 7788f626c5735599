/*
 * Reports an ice block to the effects twice, when it appears and when its time is up; in that same
 * pass the manager finds it no longer alive and erases it.
 */
#include "battle/Units/Ice.h"

#include "battle/Games/UnitManager.h"
#include "shell/Services.h"

namespace Units {

Ice::Ice(Games::UnitManager& engine, const Games::Square& body)
    : engine(engine), body(body),
      image(shell::sprites().getUnit("iceBlock", engine.group, body.centre, 2 * body.size).play()) {
    engine.effects().effectFrozen(true, body.centre, body.size);
}

void Ice::update(platform::Millis dt) {
    age.advance(dt);
    if (age.isDue()) {
        engine.effects().effectFrozen(false, body.centre, body.size);
    }
}

} // namespace Units
