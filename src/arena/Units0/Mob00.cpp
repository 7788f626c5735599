/*
 * Drives a mob through each tick: it moves along its heading, collides, then makes its subclass's
 * special move. A collision pass clears the sectors, gathers the blocked angles from the host and
 * only then picks a new heading from what is left. Being frozen means holding an ice block, and
 * that halts the whole update, subclass timers included. After play, result() sends the mob to the
 * board or off the screen.
 */
#include "arena/Units0/Mob00.h"

#include "arena/GameUIs/ResultBoard0.h"
#include "arena/Units0/Effects.h"
#include "stagekit/Services.h"

namespace Units0 {

using namespace platform;
using shell::meta;

Mob00::Mob00(const Params& params)
    : Unit02(params.engine, params.unitid, params.unitType), engine(params.engine),
      sprite(addImage(newArenaSprite(stagekit::tables().mob(params.unitType).name, group, position, 2 * size).play())),
      isOwnMob(params.unitType == params.engine.getStage()) {}

void Mob00::updateUnit(Millis dt) {
    if (!isFrozen()) {
        update(dt);
        updateImage();
    }
}

void Mob00::update(Millis dt) {
    // A boxed-in mob skips the move but still collides below, so it is freed once a sector opens.
    if (isMovable) {
        position += polar(speed * dt.count(), arrow);
    }
    checkCollide();
    updateSpecial(dt);
}

void Mob00::checkCollide() {
    angles.clear();
    isMovable = true;
    bool isCollided = false;
    for (const Obstacle kind : allObstacles) {
        if (kind != Obstacle::blocks || isStoppedByBlocks()) {
            // `|=` does not short-circuit, so a contact with one kind never skips the later ones.
            isCollided |= engine.checkCollide(kind, *this);
        }
    }
    // Runs once after all kinds, so that the new heading avoids every blocked sector together.
    if (isCollided) {
        doCollided();
    }
}

void Mob00::setCollideArrow() {
    const std::vector<int> sectors = angles.free();
    isMovable = !sectors.empty();
    arrow = isMovable ? radians(Sectors::centreOf(sectors[random(0, static_cast<int>(sectors.size()) - 1)])) : 0;
}

// Discards the contacts of this tick's pass, so the heading may lead into something it touches.
// The next pass deals with that.
void Mob00::fleeFrom(double direction, double spread) {
    angles.clear();
    angles.remove(direction, spread);
    setCollideArrow();
}

std::optional<double> Mob00::findPlayer(double share) const {
    // Treats the range as a circle around the mob: a share of 0.5 on a map 600 wide finds a player
    // nearer than 300.
    const auto contact = checkVertex({position, share * meta().pos.map.width}, engine.getPlayerCentre());
    return contact ? std::optional(contact->direction) : std::nullopt;
}

void Mob00::setFrozen(bool isFreezing) {
    // Freezing twice keeps the same block, and thawing an unfrozen mob never reaches the empty
    // `ice` below.
    if (isFreezing == isFrozen()) {
        return;
    }
    if (isFreezing) {
        ice.emplace(group, getUnitProperty());
        doFrozen();
    } else {
        ice->explode();
        ice.reset();
        doUnfrozen();
    }
    effectIce(random(6, 12));
}

void Mob00::effectIce(int count) const {
    effectShards(group, getUnitProperty(), count);
}

Millis Mob00::result(GameUIs::ResultBoard0& board) {
    constexpr Millis frozenFlight = 1000ms;
    constexpr Millis runAway = 2000ms;

    const Box& frame = meta().pos.frame;
    if (isFrozen()) {
        flyTo({frame.x, board.coinRow()}, frozenFlight, ease::in<ease::quart>);
        board.addUnit(cost(), frozenFlight, isStar());
        return frozenFlight;
    }
    shell::sounds().sound("runAway" + std::to_string(random(1, 2)));
    sprite.setRotation(0);
    flyTo({frame.x, frame.top() - size}, runAway, ease::in<ease::back>);
    raiseDust();
    return runAway;
}

void Mob00::flyTo(Point target, Millis time, Easing easing) const {
    for (const Object image : images) {
        animate(image).moveTo(target).over(time).eased(easing).thenHide();
    }
    // The ice is not among `images`, so it needs the same flight of its own.
    if (ice) {
        ice->result(target, time, easing);
    }
}

void Mob00::raiseDust() {
    constexpr int puffs = 24;
    for (int puff = 0; puff < puffs; ++puff) {
        // Puffs come from 600 ms to 600 + 23 * 60 = 1980 ms, just within the 2000 ms run. Each
        // reads the sprite's position when it fires, since flyTo() moves the images and not
        // `position`.
        animate(sprite).over(600ms + puff * 60ms).then(*this, [this] { effectDust(group, {sprite.position(), size}); });
    }
}

} // namespace Units0
