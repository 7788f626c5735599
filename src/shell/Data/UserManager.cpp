/*
 * Holds the player's progress in three JSON files and keeps the copy in memory and the files in
 * step. Construction reads all three, brings them into agreement and writes them back. After that,
 * a setter changes memory first and then saves the file concerned. The open kinds are told twice,
 * by `record.fruit` and by the stocks in `fruits`, and the mission list follows from
 * `record.level`, so changes to these must go together. Keys that the structs do not know are
 * carried along in `storedGames` and `storedMissions` and written out again.
 */
#include "shell/Data/UserManager.h"

#include "shell/Data/Kept.h"
#include "shell/Data/Mending.h"
#include "shell/Services.h"

#include <algorithm>

namespace Data {

using namespace platform;
using namespace shell;
using Shape = TableStore::Shape;

namespace {

constexpr const char* gameFile = "gamefile.json";
constexpr const char* fruitFile = "fruitfile.json";
constexpr const char* missionFile = "missionfile.json";
constexpr int fruitKinds = MetaManager::maxCounts.fruit;

constexpr int most = Value::wholeLimit;
constexpr int lastGuideStep = 4;

/// A stored total outside its range could not have been reached in play, so it is brought back into it.
struct GameField {
    // The lowest fruit is the first-start value, so a stored 2 cannot lock the kinds that a new
    // player begins with.
    const char* name;
    GameRecord::Field field;
    int lowest;
    int highest;
};

// Battles go on counting down while no interstitial can be shown, so the ad countdown has no floor.
const std::array<GameField, 11> gameFields{{
    {"coin", &GameRecord::coin, 0, most},
    {"level", &GameRecord::level, 1, MetaManager::maxCounts.level},
    {"fruit", &GameRecord::fruit, GameRecord{}.fruit, fruitKinds},
    {"item1", &GameRecord::item1, 0, most},
    {"item2", &GameRecord::item2, 0, most},
    {"item3", &GameRecord::item3, 0, most},
    {"tutorial", &GameRecord::tutorial, 1, lastGuideStep},
    {"adsCount", &GameRecord::adsCount, -most, GameRecord{}.adsCount},
    {"gameCount", &GameRecord::gameCount, 0, most},
    {"star", &GameRecord::star, 0, most},
    {"score", &GameRecord::score, 0, most},
}};

/// A mission as the file holds it. A field that is absent or mended names no mission.
struct StoredMission {
    // Empty optionals never equal a mission's values, so one unreadable field here is enough to
    // make the whole stored list count as another level's.
    std::optional<std::string> target;
    std::optional<int> index;
    std::optional<int> gap;
    int count;
};

// Only the count falls back to a number: without it the mission is still recognised, and its
// progress starts again from 0.
StoredMission readMission(Mending stored) {
    return {.target = stored.word(
                "target", {nameOf(MissionTarget::mob), nameOf(MissionTarget::fruit), nameOf(MissionTarget::item)}),
            .index = stored.whole("index", -most, most),
            .gap = stored.whole("gap", -most, most),
            .count = stored.whole("count", 0, most).value_or(0)};
}

bool isSameMission(const StoredMission& stored, const MissionEntry& mission) {
    return stored.target == nameOf(mission.target) && stored.index == mission.index && stored.gap == mission.gap;
}

} // namespace

// The order matters. Reconciling needs both the record and the stocks, and the missions are chosen
// by the level that `loadGames` has read. Saving waits until all three are loaded.
UserManager::UserManager() {
    loadGames();
    loadFruits();
    reconcileFruits();
    loadMissions();
    saveGames();
    saveFruits();
    saveMissions();
}

void UserManager::setGame(GameRecord::Field field, int value) {
    record.*field = value;
    saveGames();
}

// The flow carries the amount asked for, not the difference that `addCapped` left in the record.
// Item type and id are used for coins alone.
void UserManager::addGame(GameRecord::Field field, int amount, const std::string& itemType, const std::string& itemId) {
    const TableStore::Change change(host().store);
    setGame(field, addCapped(record.*field, amount));
    if (field == &GameRecord::coin) {
        addSend({amount, "coin", itemType, itemId});
    }
}

void UserManager::addCoin(int amount, const std::string& itemType, const std::string& itemId) {
    addGame(&GameRecord::coin, amount, itemType, itemId);
}

// Both counters change before the one save. The ad countdown may pass zero: from 0 it goes to -1,
// and `isFullCount` stays true until the count is reset.
int UserManager::startGame() {
    record.adsCount = addCapped(record.adsCount, -1);
    record.gameCount = addCapped(record.gameCount, 1);
    saveGames();
    return record.level;
}

// The report comes first because it needs the level just cleared and its battle count, both of
// which change next. `addGame` then saves the zeroed count along with the new level, and
// `startMissions` must follow it to pick the new level's rows.
void UserManager::levelup() {
    const TableStore::Change change(host().store);
    analytics().progression("Complete", record.level, record.gameCount);
    record.gameCount = 0;
    addGame(&GameRecord::level, 1);
    startMissions();
    saveMissions();
}

void UserManager::setRate(Rate::Choice choice) {
    record.rate.choose(choice);
    saveGames();
}

void UserManager::setRateStatus(std::string status) {
    record.rate.status = std::move(status);
    saveGames();
}

int UserManager::getNextAdsCount() {
    return random(4, 7);
}

// Kinds count from 1 and the vector from 0. Kind 0 or a kind past the end makes `at` throw before
// anything is saved.
void UserManager::setFruit(int kind, int value) {
    fruits.at(kind - 1) = value;
    saveFruits();
}

// `setGame` has already raised `record.fruit` when `setFruit` reads it. With 4 kinds open, the
// record becomes 5 and kind 5 goes from locked to a stock of 0. With every kind open, nothing
// happens.
void UserManager::openFruit() {
    if (record.fruit < fruitKinds) {
        const TableStore::Change change(host().store);
        setGame(&GameRecord::fruit, record.fruit + 1);
        setFruit(record.fruit, 0);
    }
}

// Once all kinds are open, `next` stays at the last one. Its stock is not negative, so the answer
// is `noFruit` and no row past the table's kinds is asked for.
int UserManager::isOpenFruit() const {
    const int next = std::min(record.fruit + 1, fruitKinds);
    const bool isDue = getFruit(next) < 0 && properties().getProperty(next, &FruitRow::open) <= record.level;
    return isDue ? next : noFruit;
}

// The number is counted alongside because `addMission` takes missions from 1. Each match saves the
// file; none leaves it alone.
void UserManager::checkMission(MissionTarget target, int index) {
    int number = 0;
    for (const MissionEntry& mission : goals) {
        ++number;
        if (mission.target == target && mission.index == index) {
            addMission(number, 1);
        }
    }
}

void UserManager::addMission(int number, int amount) {
    MissionEntry& mission = goals.at(number - 1);
    mission.count = addCapped(mission.count, amount);
    saveMissions();
}

// A field that is absent or unusable keeps what the record already has, which during construction
// is its first-start value.
void UserManager::loadGames() {
    storedGames = host().store.load(gameFile, Shape::record).value_or(Value());
    Mending stored(gameFile, storedGames);
    for (const auto& [name, field, lowest, highest] : gameFields) {
        record.*field = stored.whole(name, lowest, highest).value_or(record.*field);
    }
    record.rate = Rate::read(stored.within("rate"));
    stored.keepIfMended();
}

void UserManager::loadFruits() {
    const Value stored = host().store.load(fruitFile, Shape::array).value_or(Value());
    Mending stocks(fruitFile, stored);
    for (std::size_t place = 0; place < stocks.size(); ++place) {
        fruits.push_back(stocks.whole(place, lockedFruit, most).value_or(lockedFruit));
    }
    // A short list is filled up with locked kinds, so each known kind has an entry. A longer one
    // keeps its extra entries, which are then saved again.
    fruits.resize(std::max<std::size_t>(fruits.size(), fruitKinds), lockedFruit);
    stocks.keepIfMended();
}

/// Two files say which kinds are open. One may have been lost, or a run may have ended between their writes.
void UserManager::reconcileFruits() {
    // The highest kind with a stock wins. If the record says 4 and kind 6 has a stock of 3, the
    // record becomes 6.
    for (int kind = record.fruit + 1; kind <= fruitKinds; ++kind) {
        if (getFruit(kind) >= 0) {
            record.fruit = kind;
        }
    }
    // Kinds up to the record's that are still marked as locked become open and empty. In the same
    // example, kind 5 goes from -1 to 0.
    std::replace_if(
        fruits.begin(), fruits.begin() + record.fruit, [](int stock) { return stock < 0; }, 0);
}

/// Stored progress counts only if the stored list is this level's.
void UserManager::loadMissions() {
    // The level's own list is built first, with no progress, and stands as it is if the stored one
    // does not match.
    startMissions();
    const Value stored = host().store.load(missionFile, Shape::array).value_or(Value());
    Mending listed(missionFile, stored);
    std::vector<StoredMission> read;
    for (std::size_t place = 0; place < listed.size(); ++place) {
        read.push_back(readMission(listed.within(place)));
    }
    // Length, order, target, index and goal must all agree. A level whose missions have since
    // changed in the table therefore starts again from 0.
    if (std::ranges::equal(read, goals, isSameMission)) {
        storedMissions = stored.items();
        for (std::size_t place = 0; place < goals.size(); ++place) {
            goals[place].count = read[place].count;
        }
    }
    listed.keepIfMended();
}

// The blank values give `missionsOver` one entry for each goal. They also drop the unknown keys of
// the former level's missions.
void UserManager::startMissions() {
    goals.clear();
    for (const MissionRow& row : properties().getMissions(record.level)) {
        goals.push_back({.target = row.target, .index = row.index, .gap = row.count, .count = 0});
    }
    storedMissions.assign(goals.size(), Value());
}

// Sets only the known fields on the value handed in, so its other keys survive. Given an empty
// value, it yields the known fields alone.
Value UserManager::gamesOver(Value stored) const {
    for (const GameField& each : gameFields) {
        stored.set(each.name, record.*each.field);
    }
    return stored.set("rate", record.rate.writtenOver(stored["rate"]));
}

// The stored value is moved out and replaced by the result, so the next save builds on what was
// written last. The fallback starts from an empty value and so gives up the unknown keys.
void UserManager::saveGames() {
    storedGames = keptWhileItFits(gameFile, gamesOver(std::move(storedGames)), [this] { return gamesOver(Value()); });
    host().store.save(gameFile, storedGames);
}

// The fallback shortens `fruits` itself, so the extra entries are gone from memory too and later
// saves do not bring them back.
void UserManager::saveFruits() {
    host().store.save(fruitFile, keptWhileItFits(fruitFile, Value::Array(fruits.begin(), fruits.end()), [this] {
                          // The entries past the last kind are the extra.
                          fruits.resize(fruitKinds);
                          return Value::Array(fruits.begin(), fruits.end());
                      }));
}

// Needs at least as many stored entries as there are goals, or `at` throws. `startMissions` and
// `loadMissions` both leave the two lists equally long.
Value::Array UserManager::missionsOver(Value::Array stored) const {
    for (std::size_t place = 0; place < goals.size(); ++place) {
        const auto& [target, index, gap, count] = goals[place];
        stored.at(place).set("target", nameOf(target)).set("index", index).set("gap", gap).set("count", count);
    }
    return stored;
}

void UserManager::saveMissions() {
    storedMissions = keptWhileItFits(missionFile, missionsOver(std::move(storedMissions)), [this] {
                         return missionsOver(Value::Array(goals.size()));
                     }).items();
    host().store.save(missionFile, storedMissions);
}

} // namespace Data
