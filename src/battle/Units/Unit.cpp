/*
 * Moves a unit through each frame and, later, through the result phase. An update clears the
 * contacts, moves, lets tiles, edges and mobs push the unit back, and then draws a new heading
 * from those that no contact has forbidden. That order matters, because the contacts are gathered
 * in arrows between the clearing and the draw. A frozen unit skips all of it until
 * setFrozen(false).
 */
#include "battle/Units/Unit.h"

#include "battle/Games/UnitManager.h"
#include "shell/Services.h"

namespace Units {

using namespace platform;
using namespace Games;

// The order of the members matters: pos is computed from lastCell, and images is placed at pos.
// The unit crosses its own size in 96 ms, so a size of 48 gives 0.5 units a millisecond.
Unit::Unit(const Params& params)
    : engine(params.engine), size(params.size), lastCell(params.cell), pos(engine.mapManager.getPosOfTile(lastCell)),
      speed(size / 96), images(newGroup(engine.group).setPosition(pos)),
      image(shell::sprites().getSprite("unit", images, {}).fitWidth(2 * size)),
      ice(shell::sprites().getUnit("ice", images, {}, 2 * size).hide()) {}

void Unit::update(Millis dt) {
    if (frozen) {
        return;
    }
    clearArrows();
    moveUnit(dt);
    checkPos();
    checkUnits();
    checkArrow();
    updateImages();
    updateTimer(dt);
}

void Unit::moveUnit(Millis dt) {
    pos += polar(speed * dt.count(), arrow);
}

void Unit::checkPos() {
    // Taken before any correction, so checkPosIndex hears of the cells that the raw step reached,
    // not those of the corrected position.
    const CellRange covered = engine.mapManager.getCollideTiles(pos, size);
    if (isStoppedByBlocks) {
        pos = engine.checkTiles(disc(), *this);
    }
    pos = isStoppedByEdges ? engine.checkBoundary(disc(), *this) : engine.checkFrame(disc());
    checkPosIndex(covered);
}

void Unit::checkUnits() {
    for (const auto& other : engine.getMobs()) {
        if (other.get() == this) {
            continue;
        }
        const auto contact = pushOutOf(other->square());
        if (contact) {
            addCollideArrow(*contact);
        }
        if (other->frozen && (contact || isInRange(*other))) {
            other->setFrozen(false);
        }
    }
}

std::optional<Direction> Unit::pushOutOf(const Square& obstacle) {
    const auto contact = getCollideArrow(obstacle, disc());
    if (contact) {
        pos = getCollidePos(obstacle, disc(), *contact);
    }
    return contact;
}

void Unit::addCollideArrow(Direction contact) {
    isCollided = true;
    arrows.remove(compass().forbiddenBy(contact));
}

void Unit::clearArrows() {
    isCollided = false;
    arrows = compass().headings;
}

void Unit::checkArrow() {
    // If the contacts forbid every heading, there is nothing to draw and the unit keeps its old
    // one.
    if (isCollided && !arrows.isEmpty()) {
        setArrowIndex(getNextArrow());
    }
}

void Unit::setArrowIndex(int index) {
    setArrow(getNormalRadian(radians(compass().degreesOf(index))));
}

void Unit::setArrow(double angle) {
    // Straight up and down count as left, whichever way the angle was rounded.
    constexpr double rounding = 1e-9;
    arrow = angle;
    face(std::abs(angle) >= std::numbers::pi / 2 - rounding);
}

/// The pictures are drawn facing left.
void Unit::face(bool isLeft) const {
    // The x scale is rebuilt from the y scale, so facing the same way twice does not flip the
    // picture back.
    image.setScale(isLeft ? image.yScale() : -image.yScale(), image.yScale());
}

void Unit::updateImages() {
    images.setPosition(pos);
}

void Unit::setFrozen(bool isFreezing) {
    if (isFreezing == frozen) {
        return;
    }
    showFrozen(isFreezing);
    if (!isFreezing) {
        // A frozen unit skips update, so arrows may still hold the bans of the frame in which it
        // froze. Clearing first lets it set off in any heading of its compass.
        clearArrows();
        setArrowIndex(getNextArrow());
    }
    engine.effects().effectFrozen(isFreezing, pos, size);
}

void Unit::showFrozen(bool isFreezing) {
    frozen = isFreezing;
    ice.setVisible(frozen);
    if (frozen) {
        image.pause();
    } else {
        image.play();
    }
}

void Unit::resultStatus() {
    exit = static_cast<Direction>(alongDiagonals.headings.draw());
    // A step from the origin has a negative x exactly when the exit leads left.
    face(getNextPos({}, exit).x < 0);
}

void Unit::updateResult(Millis dt) {
    if (frozen) {
        images.setRotation(images.rotation() + 360 * (dt / 1000ms));
    }
    pos = getNextPos(pos, exit, speed * dt.count());
    // Nothing else stops the unit in this phase. At the rim it is put on the returned point first,
    // so the fruit starts there.
    if (const auto onRim = engine.checkResult(disc())) {
        pos = *onRim;
        alive = false;
        if (frozen) {
            engine.addFruit(pos, exit, seq());
        }
    }
    updateImages();
}

} // namespace Units
