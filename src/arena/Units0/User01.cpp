/*
 * Steers the player's figure and keeps its clothes, marker and sounds. Each frame `steer` turns
 * the heading and yields a target, the figure moves toward it unless stunned, the arena checks
 * collisions, and only then do the pictures follow and the timers run. The order matters, as
 * moving and placing the marker both use the heading that `steer` has just set.
 */
#include "arena/Units0/User01.h"

#include "arena/Units0/Effects.h"
#include "stagekit/Services.h"

namespace Units0 {

using namespace platform;
using Data::Part;
using shell::sounds;
using stagekit::tables;

namespace {

/// Plays a sound unless it is still resting from the last time.
void playRested(std::string_view key, Millis& restLeft, Millis rest) {
    // The rest is counted down in updateTimers and may go below zero.
    if (restLeft <= 0ms) {
        sounds().sound(key);
        restLeft = rest;
    }
}

/// From the figure's centre, in sizes.
Point sparkleOffset(Part part) {
    switch (part) {
    case Part::hat:
        return {-0.2, -0.25};
    case Part::broom:
        return {-0.1, 0.6};
    case Part::cloak:
        return {0.2, 0.2};
    default:
        return {};
    }
}

} // namespace

User01::User01(const UnitHost& engine)
    : Unit02(engine, UnitHost::playerId, UnitHost::playerType), figure(addImage(newGroup(group))) {
    constexpr double markerWidth = 20;

    for (const Part part : Data::allParts) {
        setItem(part, stagekit::record().worn(part));
    }
    stun = newArenaSprite("sparked", figure, {}, 3 * size).hide();
    marker = newImage(group, "Res/Units/cursor2.png", position).fitWidth(markerWidth).hide();
    // Replaces the random heading that the base class chose.
    arrow = 0;
    updateImage();
}

User01::~User01() {
    // The marker is not among the base class's images, so it has to be removed here.
    marker.remove();
}

void User01::setItem(Part part, int id) {
    parts[part].remove();
    // Cloak 0 takes the picture path below, which leaves the trail's colour as it was.
    if (part == Part::cloak && id > 0) {
        parts[part] = newArenaSprite("aniCloak", figure, {}, 2 * size).setFill(tables().cloakColor(id)).play();
        colorIndex = id;
    } else {
        const std::string path = std::string("Res/Items/") + nameOf(part) + std::to_string(id) + ".png";
        parts[part] = newImage(figure, path, {}).fitWidth(2 * size);
    }
    // The new picture would otherwise cover the others, so all are raised again in the order of
    // the list.
    for (const Part layer : Data::allParts) {
        parts[layer].toFront();
    }
    figure.toFront();
}

void User01::purchaseEffect(Part part) const {
    effectSparkle(group, {position + sparkleOffset(part) * size, size});
}

void User01::update(Millis dt, const Steering& steering, ArenaHost& arena) {
    const std::optional<Point> target = steer(steering);
    setTargetVisible(target.has_value());
    if (target) {
        placeMarker(*target);
        if (stunTime <= 0ms) {
            moveToward(*target, (arena.isInWeb(position) ? speed / 2 : speed) * dt.count());
        }
    }
    for (const Obstacle kind : allObstacles) {
        arena.checkCollide(kind, *this);
    }
    updateImage();
    updateTimers(dt);
}

std::optional<Point> User01::steer(const Steering& steering) {
    if (const auto heading = steering.getUnitArrow()) {
        turnTo(*heading);
        return pointAhead();
    }
    const auto target = steering.getTarget();
    // On the finger itself there is no direction to turn to.
    if (target && *target != position) {
        turnTo((*target - position).angle());
    }
    return target;
}

void User01::turnTo(double heading) {
    constexpr double audibleTurn = radians(9);
    // A turn of less than 9 degrees in one frame stays silent, however far such turns add up.
    if (std::abs(getNormalRadian2(heading - arrow)) >= audibleTurn) {
        playRested("userFly1", turnSoundRest, 300ms);
    }
    arrow = heading;
}

void User01::moveToward(Point target, double step) {
    // Landing on a target within one step keeps the figure from flying past it and back.
    position = distance(position, target) <= step ? target : position + polar(step, arrow);
}

void User01::placeMarker(Point target) const {
    // With a size of 20, a target 100 away puts the marker 40 ahead, while one 30 away is marked
    // itself.
    marker.setPosition(distance(position, target) <= lookAhead() ? target : pointAhead());
    marker.setRotation(degrees(arrow - quarterTurn));
}

void User01::updateTimers(Millis dt) {
    if (trail.advance(dt)) {
        effectSpeck(group, getUnitProperty(), tables().cloakColor(colorIndex));
    }
    turnSoundRest -= dt;
    contactSoundRest -= dt;
    if (stunTime > 0ms) {
        stunTime -= dt;
        if (stunTime <= 0ms) {
            setSparked(false);
        }
    }
}

void User01::setSparked(bool isStunned) {
    stunTime = isStunned ? 500ms : 0ms;
    if (isStunned) {
        sounds().sound("sparked1");
        stun.show().play();
    } else {
        stun.hide().pause();
    }
}

void User01::removeAngle(double angle) {
    constexpr int contactsPerChip = 4;
    // Runs 1, 2, 3, 0, so the first contact and every fourth after it gives a chip.
    collideIndex = (collideIndex + 1) % contactsPerChip;
    if (collideIndex == 1) {
        effectChip(group, getUnitProperty(), angle);
        playRested("userCollide1", contactSoundRest, 400ms);
    }
}

} // namespace Units0
