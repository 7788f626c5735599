/*
 * Moves the player, mobs, webs and sparks in each frame of play, and decides what happens when
 * they meet. startPlay makes the player before mobs are added; update runs until every mob is
 * frozen and asks for "result"; startResult saves the pay, and updateResult sends the mobs to the
 * board until "coin". Units call back into this class for positions and collisions, so frozen
 * flags can change in the middle of a frame.
 */
#include "arena/Games/UnitManager1.h"

#include "arena/Units0/Pace.h"
#include "stagekit/Services.h"

#include <algorithm>

namespace Games {

using namespace platform;
using namespace Units0;
using Commons::Status;

namespace {

// Bounds the random searches, so that a crowded map cannot keep them running forever.
constexpr int mostDraws = 200;

template <class Hazard> void updateAll(std::list<Hazard>& hazards, Millis dt) {
    // The dead are removed only after the walk, so no hazard is erased while its own update runs.
    std::for_each(hazards.rbegin(), hazards.rend(), [dt](Hazard& hazard) { hazard.update(dt); });
    hazards.remove_if([](const Hazard& hazard) { return hazard.isDead(); });
}

bool isFrozenWithin(const Mob00& mob, const Circle& reach) {
    const Circle body = mob.getUnitProperty();
    // Touching edges count: a body of 20 and a reach of 50 meet at a distance of 70.
    return mob.isFrozen() && distance(body.centre, reach.centre) <= body.radius + reach.radius;
}

std::optional<Contact> checkUnit(const Circle& circle, const Unit02& unit) {
    const Circle body = unit.getUnitProperty();
    // Two circles meet when one with both radii reaches the other's centre: radii of 10 and 15 are
    // tested as 25 against a point.
    return checkVertex({circle.centre, circle.radius + body.radius}, body.centre);
}

} // namespace

UnitManager1::UnitManager1(Commons::Screen& engine, Group unitGroup, UIManager1& uiManager, Steering& pointer)
    : engine(engine), group(unitGroup), uiManager(uiManager), pointer(pointer), terrain{shell::meta().pos.map} {}

void UnitManager1::startPlay(int stageNumber, std::vector<Box> blocks) {
    stage = stageNumber;
    terrain.blocks = std::move(blocks);
    count = 0;
    sentOff = 0;
    resultPace.restart(300ms);
    player.emplace(*this);
}

void UnitManager1::endPlay() {
    sparks.clear();
    webs.clear();
    mobs.clear();
    player.reset();
}

void UnitManager1::update(Millis dt) {
    pointer.update();
    getPlayer().update(dt, pointer, *this);
    for (const auto& mob : mobs) {
        mob->updateUnit(dt);
    }
    updateHazards(dt);

    // Counted after everything has moved, since a mob frozen by the player can be thawed again by
    // another mob or a spark in the same frame.
    const auto [frozen, total] = getScore();
    // Stores the new count and compares the old one, so the counter is redrawn only on a change.
    if (std::exchange(count, frozen) != frozen) {
        uiManager.showCount();
    }
    // Must stay last: setStatus runs startResult at once, which clears the sparks that
    // updateHazards walks through. With no mobs, 0 equals 0 and the first frame already gets here.
    if (frozen == total) {
        engine.setStatus(Status::result);
    }
}

void UnitManager1::updateHazards(Millis dt) {
    updateAll(webs, dt);
    updateAll(sparks, dt);
}

GameUIs::Counter::Score UnitManager1::getScore() const {
    return {static_cast<int>(std::ranges::count_if(mobs, &Mob00::isFrozen)), static_cast<int>(mobs.size())};
}

void UnitManager1::startResult() {
    getPlayer().setTargetVisible(false);
    getPlayer().setSparked(false);
    // Saved from the frozen flags as play left them, before endGame is called on the mobs.
    saveResult();
    for (const auto& mob : mobs) {
        mob->endGame();
    }
    for (const Spark& spark : sparks) {
        spark.explodeEffect();
    }
    // Only the sparks go; the webs stay, and updateResult keeps them running.
    sparks.clear();
}

void UnitManager1::saveResult() const {
    int coins = 0;
    int stars = 0;
    for (const auto& mob : mobs) {
        if (mob->isFrozen()) {
            coins += mob->cost();
            stars += mob->isStar() ? 1 : 0;
        }
    }
    // The last argument is whether all mobs are frozen, which is also true of an empty list.
    stagekit::record().saveResult(coins, stars, std::ranges::all_of(mobs, &Mob00::isFrozen));
}

void UnitManager1::updateResult(Millis dt) {
    updateHazards(dt);
    if (!resultPace.advance(dt) || sentOff == mobs.size()) {
        return;
    }
    GameUIs::ResultBoard0& board = uiManager.getResultBoard();
    // One mob leaves at each beat of resultPace. With three mobs sentOff reaches 3 on the third,
    // and only the end of that last flight sets "coin".
    const Millis flight = mobs[sentOff++]->result(board);
    if (sentOff == mobs.size()) {
        animate(board.coinImage()).over(flight).then(*this, [this] { engine.setStatus(Status::coin); });
    }
}

UnitProperty UnitManager1::getUnitProperty(int unitid, int unitType) const {
    if (unitid == playerId) {
        return {.size = shell::meta().unitSize, .speed = speedToCross(3000ms), .cost = 100};
    }
    const Data::ArenaMobRow& row = stagekit::tables().mob(unitType);
    return {.size = row.size, .speed = speedToCross(row.speed), .cost = row.reward};
}

Point UnitManager1::getUnitStartPoint(double size, int unitid) const {
    // Mobs are kept out of this circle around the player's start: on a map 640 wide, it reaches
    // 320 from the centre.
    const Circle middle{terrain.boundary.centre(), terrain.boundary.width / 2};
    if (unitid == playerId) {
        return middle.centre;
    }
    for (int draw = 0; draw < mostDraws; ++draw) {
        const Point point = getRandomPos(size);
        if (!isInScope(point, middle) && isFree({point, size})) {
            return point;
        }
    }
    // No draw was both far and free, so the distance is given up and only a free point is sought.
    return getFreePoint(size);
}

Point UnitManager1::getFreePoint(double size) const {
    Point point = getRandomPos(size);
    // Counts from 1 because the first point is already drawn. If all 200 fail, the last is
    // returned although it is not free, so callers cannot rely on an empty spot.
    for (int draw = 1; draw < mostDraws && !isFree({point, size}); ++draw) {
        point = getRandomPos(size);
    }
    return point;
}

Point UnitManager1::getRandomPos(double size) const {
    const Box& map = terrain.boundary;
    // The size serves as a radius, which keeps the whole unit inside the walls.
    return {randomWhole(map.left() + size, map.right() - size), randomWhole(map.top() + size, map.bottom() - size)};
}

bool UnitManager1::isFree(const Circle& circle) const {
    // Needs the player, as value() throws without one. Only mobs already added are checked, so a
    // new one keeps clear of those before it.
    return !terrain.isInBox(circle) && !checkUnit(circle, player.value()) &&
           std::ranges::none_of(mobs, [&](const auto& mob) { return checkUnit(circle, *mob).has_value(); });
}

bool UnitManager1::checkCollide(Obstacle kind, Unit02& tester) {
    const Circle body = tester.getUnitProperty();
    const Collision collision = kind == Obstacle::units    ? collideMobs(tester)
                                : kind == Obstacle::blocks ? terrain.collideBlocks(body)
                                                           : terrain.collideBoundary(body);
    // A unit that met nothing gets its own centre back and loses no angle. Calls for several kinds
    // build on each other, each starting from the position that the last one set.
    tester.setPosition(collision.circle.centre);
    for (const double direction : collision.directions) {
        tester.removeAngle(direction);
    }
    return !collision.directions.empty();
}

Collision UnitManager1::collideMobs(const Unit02& tester) {
    // The player freezes every mob that it touches, and a moving mob thaws them.
    const bool isPlayer = &tester == &getPlayer();
    Collision collision{tester.getUnitProperty()};
    for (const auto& mob : mobs) {
        // A mob also finds itself in the list, and would collide with itself but for the second
        // test.
        if (const auto contact = checkUnit(collision.circle, *mob); contact && mob.get() != &tester) {
            collision.add(*contact);
            mob->setFrozen(isPlayer);
        }
    }
    return collision;
}

UnitManager1::SparkOutcome UnitManager1::checkSpark(const Circle& spark) {
    const auto reaches = [&](const Unit02& unit) {
        const Circle body = unit.getUnitProperty();
        // Only half the body's radius counts, so a spark must go deeper than a touch: a body of 20
        // and a spark of 5 meet at 15.
        return distance(body.centre, spark.centre) <= body.radius / 2 + spark.radius;
    };

    bool isHit = reaches(getPlayer());
    if (isHit) {
        getPlayer().setSparked(true);
    }
    for (const auto& mob : mobs) {
        // Mobs that are not frozen let the spark pass. The loop does not stop at a hit, so one
        // spark can strike the player and thaw several mobs.
        if (mob->isFrozen() && reaches(*mob)) {
            mob->setFrozen(false);
            isHit = true;
        }
    }
    // Leaving the map ends a spark without a hit.
    return {.isDead = isHit || !terrain.boundary.contains(spark.centre), .isHit = isHit};
}

bool UnitManager1::checkFrozen(const Circle& reach) const {
    return std::ranges::any_of(mobs, [&](const auto& mob) { return isFrozenWithin(*mob, reach); });
}

void UnitManager1::thawFrozen(const Circle& reach) {
    for (const auto& mob : mobs) {
        // The same test as in checkFrozen, so a reach that finds a frozen mob there also thaws it
        // here.
        if (isFrozenWithin(*mob, reach)) {
            mob->setFrozen(false);
        }
    }
}

bool UnitManager1::isInWeb(Point point) const {
    return std::ranges::any_of(webs, [point](const Web& web) { return web.isInScope(point); });
}

} // namespace Games
