/*
 * Holds a unit's position and applies it to the pictures only in updateImage, so a move has to be
 * followed by that call to be seen.
 */
#include "arena/Units0/Unit02.h"

#include "arena/Units0/Chance.h"

namespace Units0 {

using namespace platform;

// `position` is declared after `property` and `size`, because its initialiser needs the size.
Unit02::Unit02(const UnitHost& engine, int unitid, int unitType)
    : group(engine.getGroup()), arrow(randomHeading()), property(engine.getUnitProperty(unitid, unitType)),
      position(engine.getUnitStartPoint(size, unitid)) {}

Unit02::~Unit02() {
    for (const Object image : images) {
        image.remove();
    }
}

void Unit02::setVisible(bool isShown) const {
    for (const Object image : images) {
        image.setVisible(isShown);
    }
}

void Unit02::updateImage() const {
    for (const Object image : images) {
        image.setPosition(position);
    }
}

} // namespace Units0
