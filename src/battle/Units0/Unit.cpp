/*
 * Moves a unit at a fixed speed and turns it after a contact. Each update forgets the old
 * contacts, moves, and draws a heading from those left, so the reset must come before moveUnit,
 * whose checks report back through addCollideArrow.
 */
#include "battle/Units0/Unit.h"

#include "battle/Games/UnitManager.h"
#include "shell/Services.h"

namespace Units0::early {

using namespace platform;
using Units::eightWays;

Unit::Unit(const Params& params)
    : engine(params.engine), body{engine.mapManager.getPosOfTile(params.cell), params.size},
      image(shell::sprites().getSprite("unit", engine.group, body.centre).fitWidth(body.size)) {}

void Unit::update(Millis dt) {
    isCollided = false;
    arrows = eightWays.headings;
    moveUnit(dt);
    checkArrow();
    updateImages();
}

void Unit::addCollideArrow(Games::Direction contact) {
    isCollided = true;
    arrows.remove(eightWays.forbiddenBy(contact));
}

void Unit::moveUnit(Millis dt) {
    constexpr double speed = 0.25; // Units a millisecond.
    body.centre += polar(speed * dt.count(), arrow);
    body.centre = engine.checkBoundary(body, *this);
    // Blocks are checked after edges and start from the corrected centre, so they have the last
    // word.
    body.centre = engine.checkTiles(body, *this);
}

void Unit::checkArrow() {
    if (isCollided && !arrows.isEmpty()) {
        // With no heading left, the unit keeps its old one.
        const double heading = eightWays.degreesOf(arrows.draw());
        setArrow(Games::getNormalRadian(radians(heading + Units::drawJitter())));
    }
}

} // namespace Units0::early
