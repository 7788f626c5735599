/*
 * Runs the life of everything in the arena. startPlay places the character and the mobs, update
 * drives them during play, updateResult takes over for the result phase, and endPlay empties it
 * all. Units work back through this class: they ask the check methods where a move ends, and add
 * shots, ice and fruit to its lists.
 */
#include "battle/Games/UnitManager.h"

#include "battle/Games/Draws.h"
#include "battle/Units/Mob3.h"
#include "battle/Units/Mob4.h"
#include "shell/Services.h"

#include <algorithm>
#include <stdexcept>

namespace Games {

using namespace platform;
using namespace Units;
using Data::Cell;

namespace {

/// The kinds up to this one are the prize for a full freeze, and drop no other way.
constexpr int lastBonusFruit = 3;

/// From the last to the first, removing each one that its update has finished.
template <class Thing> void updateAll(UnitManager::List<Thing>& list, void (Thing::*update)(Millis), Millis dt) {
    // Erasing moves the later things down one place, and going backwards those have had their
    // turn: of 0, 1 and 2, erasing 1 skips nothing. An update must not shorten the list that is
    // being walked.
    for (auto place = std::ssize(list) - 1; place >= 0; --place) {
        Thing& thing = *list[place];
        (thing.*update)(dt);
        if (!thing.isAlive()) {
            list.erase(list.begin() + place);
        }
    }
}

// A jump to the far limit, not a remainder: between -10 and 110, both 111 and 150 become -10.
double wrapped(double value, double least, double greatest) {
    if (value < least) {
        return greatest;
    }
    return value > greatest ? least : value;
}

Point clamped(Point point, const Box& box) {
    return {std::clamp(point.x, box.left(), box.right()), std::clamp(point.y, box.top(), box.bottom())};
}

} // namespace

// Members are set up in the order of their declaration, so group must stay declared before
// arenaEffects, which takes it.
UnitManager::UnitManager(const MapManager& mapManager, const Pad& pad, Scorekeeper& scorekeeper)
    : mapManager(mapManager), pad(pad), scorekeeper(scorekeeper), group(mapManager.group), arenaEffects(group),
      size(shell::meta().unitSize) {}

// The character comes first, so that getStartPos sees it when it picks cells for the mobs.
void UnitManager::startPlay(const Data::MapRow& level) {
    user = std::make_unique<User>(Unit::Params{*this, mapManager.pos.maps.centre, size});
    for (int left = random(level.mobCount.lowest, level.mobCount.highest); left > 0; --left) {
        addMob(level.mobs.at(random(0, static_cast<int>(level.mobs.size()) - 1)));
    }
}

void UnitManager::addMob(int id) {
    const Cell cell = getStartPos();
    const Data::MobRow& row = shell::properties().getMob(id);
    switch (row.class_) {
    case 1:
        addUnit<Mob1>(cell, row);
        break;
    case 2:
        addUnit<Mob2>(cell, row);
        break;
    case 3:
        addUnit<Mob3>(cell, row);
        break;
    // A class number outside 1 to 3 ends up here without an error.
    default:
        addUnit<Mob4>(cell, row);
        break;
    }
}

Cell UnitManager::getStartPos() const {
    return drawUntil([this] { return mapManager.maps().getRandomPos(); }, [this](Cell cell) { return !isTaken(cell); },
                     "the map table has more mobs than free cells to start them on");
}

bool UnitManager::isTaken(Cell cell) const {
    bool isTaken = false;
    forEachUnit([&](const Unit& unit) { isTaken = isTaken || unit.cell() == cell; });
    return isTaken;
}

User& UnitManager::getUser() const {
    if (!user) {
        throw std::logic_error("the arena has no character outside a battle");
    }
    return *user;
}

void UnitManager::update(Millis dt) {
    getUser().update(dt);
    int frozenCount = 0;
    for (const auto& mob : getMobs()) {
        mob->update(dt);
        frozenCount += mob->isFrozen() ? 1 : 0;
    }
    // A full freeze empties the other lists here and now.
    scorekeeper.setFrozenCount(frozenCount);

    updateAll(shots, &Shot::update, dt);
    updateAll(ices, &Ice::update, dt);
    arenaEffects.update(dt);
}

// Unlike update, this erases mobs that are no longer alive. A fruit added while the units move
// gets its first update in the same frame.
void UnitManager::updateResult(Millis dt) {
    updateAll(mobs, &Unit::updateResult, dt);
    if (user) {
        user->updateResult(dt);
    }
    updateAll(fruits, &Fruit::update, dt);
}

void UnitManager::setStatus(Status status) {
    if (status == Status::result) {
        resultStatus();
    } else if (status == Status::showResult) {
        showResultStatus();
    }
}

void UnitManager::setStatus(Item item, ItemStatus status) {
    forEachUnit([&](Unit& unit) { unit.setStatus(item, status); });
}

void UnitManager::resultStatus() {
    forEachUnit([](Unit& unit) { unit.resultStatus(); });
    // updateResult neither moves shots nor melts ice, so any left over would hang on the screen.
    ices.clear();
    shots.clear();
}

void UnitManager::showResultStatus() {
    constexpr Millis fadeTime = 1000ms;
    getUser().showResultStatus(fadeTime);
    for (const auto& fruit : fruits) {
        fruit->showResultStatus(fadeTime);
    }
}

void UnitManager::endPlay() {
    mobs.clear();
    user.reset();
    shots.clear();
    ices.clear();
    fruits.clear();
}

void UnitManager::addShot(Point at) {
    for (const Direction side : sides) {
        shots.push_back(std::make_unique<Shot>(*this, Disc{at, size}, side));
    }
    arenaEffects.soundShot();
}

void UnitManager::addMine(Point at) {
    ices.push_back(std::make_unique<Ice>(*this, Square{at, size}));
}

void UnitManager::addFruit(Point at, Direction exit, std::optional<int> seq) {
    if (seq) {
        shell::user().checkMission(Data::MissionTarget::mob, *seq);
    }
    // The usual kinds run from 4 to the player's fruit number, which must be at least 4. After a
    // full freeze one of the kinds 1 to 3 comes too, turning the other way, so the two part.
    const int kind = random(lastBonusFruit + 1, shell::user().games().fruit);
    const int turn = random(0, 1) == 0 ? 1 : -1;
    fruits.push_back(std::make_unique<Fruit>(*this, kind, Disc{at, size}, exit, turn));
    if (scorekeeper.isAllFrozen()) {
        fruits.push_back(std::make_unique<Fruit>(*this, random(1, lastBonusFruit), Disc{at, size}, exit, -turn));
    }
}

// Each push moves the local mover, so the next block is tested against the corrected place. The
// range of cells is taken once, before any push, and includes both ends.
Point UnitManager::checkTiles(Disc mover, Collider& collider) const {
    const auto [first, last] = mapManager.getCollideTiles(mover.centre, mover.size);
    for (int i = first.i; i <= last.i; ++i) {
        for (int j = first.j; j <= last.j; ++j) {
            if (!mapManager.maps().isBlock({i, j})) {
                continue;
            }
            const Square block{mapManager.getPosOfTile({i, j}), mapManager.pos.maps.cell.width / 2};
            if (const auto contact = getCollideArrow(block, mover)) {
                mover.centre = getCollidePos(block, mover, *contact);
                collider.addCollideArrow(*contact);
            }
        }
    }
    return mover.centre;
}

// The centre keeps one size away from the edges: with the left edge at 0 and size 10, a centre at
// x 7 is held at 10 and reports right. In a corner both axes report.
Point UnitManager::checkBoundary(const Disc& mover, Collider& collider) const {
    // An edge is an obstacle like any other: at the left edge, the mover lies to the right of it.
    const Point inside = clamped(mover.centre, mapManager.pos.map.grown(-mover.size));
    if (inside.x != mover.centre.x) {
        collider.addCollideArrow(inside.x > mover.centre.x ? Direction::right : Direction::left);
    }
    if (inside.y != mover.centre.y) {
        collider.addCollideArrow(inside.y > mover.centre.y ? Direction::down : Direction::up);
    }
    return inside;
}

// The jump ends exactly on the far limit, which does not count as past it, so the mover is not
// sent straight back.
Point UnitManager::checkFrame(const Disc& mover) const {
    const Box rim = mapManager.pos.map.grown(mover.size);
    return {wrapped(mover.centre.x, rim.left(), rim.right()), wrapped(mover.centre.y, rim.top(), rim.bottom())};
}

// Clamping leaves a value within the limits unchanged, so an exact comparison is enough.
std::optional<Point> UnitManager::checkResult(const Disc& mover) const {
    const Point held = clamped(mover.centre, mapManager.pos.map.grown(mover.size));
    return held == mover.centre ? std::nullopt : std::optional(held);
}

} // namespace Games
