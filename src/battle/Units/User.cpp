/*
 * Steers a unit by the pad instead of by its contacts, and turns its touch into a freeze for mobs.
 * Each update steers, walks if the pad is held and no stun runs, advances the stun, and then
 * handles mobs, sparks and pictures. Contacts are collected in contacts, which only walk empties,
 * and serve for sparks rather than for a new heading. The result phase keeps the walking but
 * leaves the mobs alone.
 */
#include "battle/Units/User.h"

#include "battle/Games/UnitManager.h"
#include "shell/Commons/Palette.h"
#include "shell/Services.h"

namespace Units {

using namespace platform;
using namespace Games;

namespace {

// Milliseconds for a step of its own size.
constexpr double walkingPace = 75;
constexpr double runningPace = 40;

/// From centre to centre, in its own sizes: a mob freezes as it touches the ring.
constexpr double zoneReach = 6;
constexpr double ringDegreesPerSecond = 45;
constexpr Color frost = Commons::palette::ice;

} // namespace

User::User(const Params& params) : Unit(params), range(shell::sprites().getSprite("range", engine.group, pos)) {
    speed = size / walkingPace;
    image.setSequence("user").play();
    // Stunned, it stands in a mound of ice that leaves it in view, unlike a frozen mob's crystal.
    ice.setSequence("stun");
    // The radius is one size short of the reach. With a size of 10 it is 50, so a mob of that size
    // centred 60 away just touches the ring.
    range.fitWidth(2 * (zoneReach - 1) * size).setFill(frost).toBack().hide();
}

void User::setStatus(Item item, ItemStatus status) {
    if (item == Item::item1) {
        // A size of 30 gives 0.75 units a millisecond while the item runs, and 0.4 in every other
        // status.
        speed = size / (status == ItemStatus::doing ? runningPace : walkingPace);
    } else if (item == Item::item3) {
        isZoneOn = status == ItemStatus::doing;
        range.setVisible(isZoneOn);
    }
}

void User::update(Millis dt) {
    range.setRotation(range.rotation() + ringDegreesPerSecond * (dt / 1000ms));
    // steer stands first in the condition, so a stunned character still turns to the pad although
    // it cannot walk.
    if (steer() && !isFrozen()) {
        walk(dt);
        updateTrace();
    }
    updateTimer(dt);
    // This runs while the character stands or is stunned too, so mobs that reach it still push it
    // aside and freeze.
    checkUnits();
    effectCollide();
    updateImages();
}

bool User::steer() {
    const auto padHeading = engine.pad.getTouch();
    if (padHeading) {
        setArrow(*padHeading);
    }
    return padHeading.has_value();
}

void User::walk(Millis dt) {
    contacts = {};
    moveUnit(dt);
    for (const auto& block : engine.getIces()) {
        // The returned contact is dropped, so these blocks throw no sparks. They come before
        // checkPos, which leaves the last word on the position to tiles and edges.
        pushOutOf(block->square());
    }
    checkPos();
}

void User::updateTrace() {
    if (--stepsToTrace == 0) {
        stepsToTrace = random(10, 40);
        engine.effects().addTrace(pos, size);
    }
}

// There is no early return for an unchanged state as in the base, so a repeated hit gets through
// to restart the stopwatch.
void User::setFrozen(bool isFreezing) {
    engine.effects().effectFrozen(isFreezing, pos, size);
    stun.restart();
    showFrozen(isFreezing);
}

void User::updateTimer(Millis dt) {
    if (isFrozen()) {
        stun.advance(dt);
        if (stun.isOverdue()) {
            setFrozen(false);
        }
    }
}

/// A shield keeps off the character's touch, but not its zone.
void User::checkUnits() {
    for (const auto& mob : engine.getMobs()) {
        if (const auto contact = pushOutOf(mob->square())) {
            addCollideArrow(*contact);
            if (!mob->isShield()) {
                mob->setFrozen(true);
            }
        } else if (isZoneOn && isInScope(pos, mob->position(), zoneReach * size)) {
            mob->setFrozen(true);
        }
    }
}

void User::effectCollide() const {
    for (int code = 1; code <= 8; ++code) {
        if (contacts.has(code)) {
            const Direction towardsContact = opposite(static_cast<Direction>(code));
            // The spark sits one size from the centre, on the obstacle's side. Its angle repeats
            // every four codes: code 1 gives 180, and code 5 gives 540, the same direction.
            engine.effects().addSpark(getNextPos(pos, towardsContact, size), (code - 1) * 90 + 180, size);
        }
    }
}

void User::updateImages() {
    Unit::updateImages();
    range.setPosition(pos);
}

void User::resultStatus() {
    if (isFrozen()) {
        setFrozen(false);
    }
    // Any status but doing switches the zone off. The speed is left as it is.
    setStatus(Item::item3, ItemStatus::ready);
}

void User::updateResult(Millis dt) {
    if (steer()) {
        walk(dt);
        effectCollide();
    }
    checkFruits();
    updateImages();
}

void User::checkFruits() const {
    for (const auto& fruit : engine.getFruits()) {
        if (getCollideArrow(fruit->square(), disc())) {
            fruit->setCatch();
        }
    }
}

void User::showResultStatus(Millis fadeTime) const {
    animate(images).alphaTo(0).over(fadeTime);
}

} // namespace Units
