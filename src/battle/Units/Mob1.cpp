/*
 * Steers a wandering mob and times its abilities. Cells entered count down a run, whose end or a
 * contact brings a new heading, while each ability has a timer that runs only if the table row
 * grants it.
 */
#include "battle/Units/Mob1.h"

#include "battle/Games/UnitManager.h"
#include "shell/Commons/Palette.h"
#include "shell/Services.h"

namespace Units {

using namespace platform;
using namespace Games;

Mob1::Mob1(const Params& params, const Data::MobRow& mobid) : Unit(params), mobid(mobid) {
    isStoppedByBlocks = mobid.tile;
    isStoppedByEdges = mobid.frame;
    // Derived parts do not exist yet, so this is Mob1's own version whatever the kind; a kind that
    // needs another first heading sets it in its own constructor.
    Mob1::setArrowIndex(getNextArrow());

    image.setSequence("mob" + std::to_string(mobid.seq)).play();
    if (mobid.shield) {
        shield = shell::sprites().getUnit("shield", images, {}, 2 * size).play().hide();
    }
    if (mobid.range) {
        constexpr Color heat = Commons::palette::orange;
        range = shell::sprites().getSprite("range", images, {}).fitWidth(6 * size).setFill(heat).setAlpha(0.75).hide();
    }
}

void Mob1::setStatus(Item item, ItemStatus status) {
    if (item == Item::item2) {
        // The row's number divides, so a larger one means a slower mob, and doubling it halves the
        // pace.
        speed = size / (status == ItemStatus::doing ? 2 * mobid.speed : mobid.speed);
    }
}

/// A shooter stands still to take aim, which is the player's warning.
void Mob1::moveUnit(Millis dt) {
    constexpr Millis aimingTime = 1000ms;
    if (!mobid.attack || !attackTimer.isWithin(aimingTime)) {
        Unit::moveUnit(dt);
    }
}

/// A column or row counts as entered once the mob lies wholly within it.
void Mob1::checkPosIndex(const CellRange& covered) {
    const auto& [first, last] = covered;
    // From column 2, covering 2 and 3 keeps 2; covering only 3 enters it. Entering a column and a
    // row in one step counts once.
    const Data::Cell entered{first.i == last.i ? first.i : lastCell.i, first.j == last.j ? first.j : lastCell.j};
    if (entered != lastCell) {
        lastCell = entered;
        --count;
    }
}

void Mob1::checkArrow() {
    if (isCollided) {
        Unit::checkArrow();
    } else if (isArrived()) {
        setArrowIndex(getNextArrow());
    }
}

void Mob1::setArrowIndex(int index) {
    drawCount(1);
    // Heading 3 points to 90 degrees, so the mob leaves at 66 to 114.
    setArrow(getNormalRadian(radians(eightWays.degreesOf(index) + drawJitter())));
}

void Mob1::startRun(int index, int shortest) {
    drawCount(shortest);
    Unit::setArrowIndex(index);
}

void Mob1::drawCount(int shortest) {
    constexpr int longest = 10;
    count = random(shortest, longest);
}

bool Mob1::isInRange(const Unit& other) const {
    // The ring reaches 3 sizes to each side; the fourth allows for the other unit's own half
    // width.
    return mobid.range && isInScope(pos, other.position(), 4 * size);
}

void Mob1::updateTimer(Millis dt) {
    if (mobid.shield && shieldTimer.lap(dt)) {
        isShieldUp = !isShieldUp;
        shield.setVisible(isShieldUp);
    }
    if (mobid.attack && attackTimer.lap(dt)) {
        engine.addShot(pos);
    }
    if (mobid.mine && mineTimer.lap(dt)) {
        engine.addMine(pos);
    }
    // The ring only flashes as a sign: the range works all the time.
    if (mobid.range && rangeTimer.lap(dt)) {
        isRangeLit = !isRangeLit;
        range.setVisible(isRangeLit);
        // The first flash comes after 1000 ms; from then on it is 500 ms lit and 3000 ms dark.
        rangeTimer.timegap = isRangeLit ? 500ms : 3000ms;
    }
}

} // namespace Units
