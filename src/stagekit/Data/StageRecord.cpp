/*
 * Holds the player's progress in memory and writes all of it to one file after a change. The
 * constructor reads the file section by section, falls back on defaults, repairs states in which
 * play would be stuck, and saves the result. Later changes go through save, which lays the fields
 * over the value last stored. Potions depend on the wall clock, so they are brought up to date
 * before they are read or spent.
 */
#include "stagekit/Data/StageRecord.h"

#include "shell/Commons/ErrorNotice.h"
#include "shell/Data/Kept.h"
#include "shell/Data/Mending.h"
#include "stagekit/Services.h"

#include <algorithm>

namespace Data {

using namespace platform;
using namespace shell;
using stagekit::tables;

namespace {

constexpr const char* recordFile = "stagefile.json";

// isOwned takes any status from 0 up as owned, so a stored 0 counts as well, although this class
// itself sets only these two.
constexpr int locked = -1;
constexpr int owned = 1;

// The whole numbers that writtenOver stores. loadGame reads the same names, each with its own
// range, so a new field needs an entry in both places.
constexpr std::array<std::pair<const char*, int StageGame::*>, 4> gameFields{{
    {"stage", &StageGame::stage},
    {"star", &StageGame::star},
    {"coin", &StageGame::coin},
    {"adsCount", &StageGame::adsCount},
}};

std::chrono::seconds wallClock() {
    return host().system.wallClock();
}

} // namespace

StageRecord::StageRecord() : stored(host().store.load(recordFile, TableStore::Shape::record).value_or(Value())) {
    Mending read(recordFile, stored);
    loadGame(read.within("game"));
    Mending statuses = read.within("items");
    Mending user = read.within("user");
    Mending outfit = user.within("item");
    for (const Part part : costumeParts) {
        loadItems(part, statuses.within(nameOf(part), Mending::Shape::array), outfit);
    }
    // This needs the coins and the outfit, so it comes after both are loaded.
    affordStarterItems();
    potions = PotionClock::read(read.within("potion"), wallClock());
    read.keepIfMended();
    startUserItem();
    save();
}

void StageRecord::addCoin(int amount, const std::string& itemType, const std::string& itemId) {
    const TableStore::Change change(host().store);
    setGame(&StageGame::coin, addCapped(record.coin, amount));
    addSend({amount, "coin", itemType, itemId});
}

void StageRecord::setRate(Rate::Choice choice) {
    record.rate.choose(choice);
    save();
}

void StageRecord::startGame() {
    potions.spend(wallClock());
    // From 7, the count reaches 0 after seven battles and an interstitial is due. It may run on
    // below 0 until it is reset, so a missing ad stays due.
    record.adsCount = addCapped(record.adsCount, -1);
    record.rate.count = addCapped(record.rate.count, -1);
    save();
}

void StageRecord::saveResult(int coins, int stars, bool /*isAllFrozen*/) {
    record.coin = addCapped(record.coin, coins);
    record.star = addCapped(record.star, stars);
    save();
}

bool StageRecord::isStarFull() const {
    return record.stage < tables().stageCount() && record.star >= tables().stage(record.stage).next;
}

void StageRecord::levelUp() {
    record.stage = std::min(record.stage + 1, tables().stageCount());
    // Stars beyond the goal are dropped: with 23 stars for a goal of 20, the next stage starts at
    // 0, not at 3.
    record.star = 0;
    save();
}

int StageRecord::getTimerEnabledCount() {
    advancePotions();
    return potions.count();
}

std::chrono::seconds StageRecord::getTimerLeftTime() {
    advancePotions();
    return potions.timeLeft(wallClock());
}

// Writes the file only if the state changed, so frequent queries stay cheap. With 3 potions and a
// brew begun at second 1000, a call at 1200 changes nothing; one at 1700 adds 2 potions, moves the
// start to 1600 and saves.
void StageRecord::advancePotions() {
    const PotionClock before = potions;
    potions.advance(wallClock());
    if (potions != before) {
        save();
    }
}

bool StageRecord::isOwned(Part part, int id) const {
    // Ids count from 1, places from 0. The range check has to come first, as at() throws for a
    // place outside the list.
    return id >= 1 && id <= tables().itemCount(part) && items[part].at(id - 1) >= 0;
}

bool StageRecord::isDressed() const {
    return std::ranges::none_of(costumeParts, [this](Part part) { return worn(part) == noItem; });
}

void StageRecord::saveUserItem() {
    for (const Part part : costumeParts) {
        // An item that was tried on but not bought is skipped, and so is noItem, so the earlier
        // choice stays worn.
        if (isOwned(part, tempIds[part])) {
            wornIds[part] = tempIds[part];
        }
    }
    save();
}

bool StageRecord::purchase(Part part, int id) {
    if (id < 1 || id > tables().itemCount(part) || isOwned(part, id)) {
        return false;
    }
    const int cost = tables().cost(part, id);
    // A price equal to the coins can be paid and leaves 0.
    if (cost > record.coin) {
        showWarn("coin");
        return false;
    }

    analytics().resource({-cost, "coin", nameOf(part), nameOf(part) + std::to_string(id)});
    record.coin -= cost;
    setItemStatus(part, id, owned);
    setUser(part, id);
    if (wornIds[part] == noItem) {
        wornIds[part] = id;
    }
    save();
    return true;
}

void StageRecord::showWarn(std::string_view word) {
    Commons::showError(word);
}

/// Totals that play could not have reached are brought back into range.
void StageRecord::loadGame(Mending game) {
    // Without a usable number the field keeps its first-start value from StageGame.
    const auto read = [&](const char* name, int& field, int lowest, int highest) {
        field = game.whole(name, lowest, highest).value_or(field);
    };
    read("stage", record.stage, 1, tables().stageCount());
    read("star", record.star, 0, Value::wholeLimit);
    read("coin", record.coin, 0, Value::wholeLimit);
    read("adsCount", record.adsCount, -Value::wholeLimit, newPlayerAdsCount);
    record.rate = Rate::read(game.within("rate"));
    record.isFirst = game.flag("isFirst").value_or(record.isFirst);
}

/// What is worn counts as owned, and something that is owned is worn. The guide would otherwise wait for the
/// purchase of an item that is no longer on sale.
void StageRecord::loadItems(Part part, Mending stored, Mending& outfit) {
    const int count = tables().itemCount(part);
    std::vector<int>& statuses = items[part];
    for (std::size_t place = 0; place < stored.size(); ++place) {
        statuses.push_back(stored.whole(place, locked, owned).value_or(locked));
    }
    // A longer table adds locked places, while a shorter one removes none: 3 statuses grow to 5
    // for five items, but 6 stay 6, so what was bought is still written back.
    statuses.resize(std::max<std::size_t>(statuses.size(), count), locked);

    // An id that is no item's is none, not the nearest item.
    const int wornId = outfit.whole(nameOf(part), noItem, count, Mending::Beyond::nothing).value_or(noItem);
    if (wornId != noItem) {
        wornIds[part] = wornId;
        if (!isOwned(part, wornId)) {
            setItemStatus(part, wornId, owned);
        }
    }
    // Puts on the owned item with the lowest id, and only if nothing valid was worn; the condition
    // ends the loop once one is found.
    for (int id = 1; id <= count && wornIds[part] == noItem; ++id) {
        if (isOwned(part, id)) {
            wornIds[part] = id;
        }
    }
}

/// No battle can be reached before the guide's purchases, so a player who cannot pay for them could never earn.
void StageRecord::affordStarterItems() {
    if (isDressed()) {
        return;
    }
    // Adds up the starter items still to be bought. If the hat costs 100, the broom 50 and the
    // cloak is owned, 80 coins become 150, while 400 stay 400.
    int needed = 0;
    for (const Part part : costumeParts) {
        needed += isOwned(part, starterItem) ? 0 : tables().cost(part, starterItem);
    }
    record.coin = std::max(record.coin, needed);
}

void StageRecord::save() {
    // The old value is moved away before the new one is assigned, so the callback must not read
    // `stored`; it builds the record from the fields alone.
    stored = keptWhileItFits(recordFile, writtenOver(std::move(stored)), [this] { return writtenOver(Value()); });
    host().store.save(recordFile, stored);
}

Value StageRecord::writtenOver(Value kept) const {
    Value game = kept["game"];
    for (const auto& [name, field] : gameFields) {
        game.set(name, record.*field);
    }
    game.set("rate", record.rate.writtenOver(game["rate"])).set("isFirst", record.isFirst);

    Value statuses = kept["items"];
    for (const Part part : costumeParts) {
        statuses.set(nameOf(part), Value::Array(items[part].begin(), items[part].end()));
    }

    Value user = kept["user"];
    Value outfit = user["item"];
    // The body is written too, as noItem, since only costume parts are ever put on. What is tried
    // on is not stored.
    for (const Part part : allParts) {
        outfit.set(nameOf(part), wornIds[part]);
    }
    user.set("item", outfit);

    kept.set("game", game).set("items", statuses).set("user", user);
    return kept.set("potion", potions.writtenOver(kept["potion"]));
}

} // namespace Data
