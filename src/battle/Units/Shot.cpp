/*
 * Flies a shot for a fixed time, or until it touches the character.
 */
#include "battle/Units/Shot.h"

#include "battle/Games/UnitManager.h"
#include "shell/Services.h"

namespace Units {

using namespace platform;
using namespace Games;

Shot::Shot(UnitManager& engine, const Disc& body, Direction arrow)
    : engine(engine), body(body), arrow(arrow),
      image(shell::sprites().getUnit("shot", engine.group, body.centre, 2 * body.size).play()) {}

void Shot::update(Millis dt) {
    const double range = 20 * body.size;
    // The whole flight covers 20 sizes in 1000 ms, so 50 ms moves it by one.
    body.centre = getNextPos(body.centre, arrow, range * (dt / flight.timegap));
    image.setPosition(body.centre);

    User& user = engine.getUser();
    const bool isHit = getCollideArrow(user.square(), body).has_value();
    if (isHit) {
        user.setFrozen(true);
    }
    // Either a hit or the end of the flight lets the manager erase it.
    alive = !isHit && !flight.lap(dt);
}

} // namespace Units
