/*
 * Holds the contest's progress as one record in memory and writes the whole of it to a single
 * file. Construction lays the stored fields over the first-start values and saves the result at
 * once. Buying a skin takes two calls: `costCoin` only sets the price aside, and `openSkin` books
 * it. Entering a contest also builds on an earlier call, since `startGame` saves the entrants that
 * `saveUnit` left in the record.
 */
#include "contest/Data/ContestPlayer.h"

#include "platform/Platform.h"
#include "shell/Data/Mending.h"

#include <algorithm>
#include <utility>

namespace Data {

using namespace platform;

namespace {

constexpr const char* contestFile = "contestfile.json";

} // namespace

ContestPlayer::ContestPlayer(int lastLevel) : lastLevel(lastLevel) {
    load();
    save();
}

void ContestPlayer::addCoin(int amount, const std::string& itemType, const std::string& itemId) {
    const TableStore::Change change(host().store);
    record.coin = addCapped(record.coin, amount);
    save();
    addSend({amount, "coin", itemType, itemId});
}

// The price goes into `skinPrice`, which `coin()` subtracts: with 6000 coins, a cost of 500 leaves
// `coin()` at 5500 and the record at 6000.
bool ContestPlayer::costCoin(int cost) {
    if (cost > coin()) {
        return false;
    }
    skinPrice += cost;
    return true;
}

bool ContestPlayer::openSkin(int skin) {
    // The skin is marked first, because the save inside `addCoin` must write it together with the
    // payment. A number outside the array throws here, before the price is cleared.
    const bool isNew = std::exchange(record.skins.at(skin - 1), 1) <= 0;
    addCoin(-std::exchange(skinPrice, 0), "skin", "skin" + std::to_string(skin));
    return isNew;
}

void ContestPlayer::setSkin(int skin) {
    record.skin = skin;
    save();
}

void ContestPlayer::saveUnit(const std::vector<int>& skins) {
    record.entry.units = skins;
    save();
}

void ContestPlayer::startGame(int map, int count, double fee) {
    record.entry.map = map;
    record.entry.count = count;
    record.entry.fee = fee;
    // The entry is filled in by now, so the save in `addCoin` includes it. The cast drops
    // fractions: a fee of 2.5 takes 2 coins.
    addCoin(-static_cast<int>(fee), "contest", "fee");
}

void ContestPlayer::addTrophy(int points) {
    record.trophy = addCapped(record.trophy, points);
    save();
}

void ContestPlayer::levelUp(int reward) {
    record.level = std::min(record.level + 1, lastLevel);
    record.trophy = 0;
    record.coin = addCapped(record.coin, reward);
    save();
}

/// The entry is not read back: a contest does not outlast its run.
void ContestPlayer::load() {
    const Value stored = host().store.load(contestFile, TableStore::Shape::record).value_or(Value());
    Mending fields(contestFile, stored);
    const auto read = [&](const char* name, int& field, int lowest, int highest) {
        field = fields.whole(name, lowest, highest).value_or(field);
    };
    read("coin", record.coin, 0, Value::wholeLimit);
    read("level", record.level, 1, lastLevel);
    read("trophy", record.trophy, 0, Value::wholeLimit);
    read("skin", record.skin, 1, ContestMetrics::maxCounts.skin);

    Mending skins = fields.within("skins", Mending::Shape::array);
    for (std::size_t place = 0; place < std::min(skins.size(), record.skins.size()); ++place) {
        const int owned = skins.whole(place, -Value::wholeLimit, Value::wholeLimit).value_or(0);
        // The larger value wins, so the first skin, which starts at 1, stays owned even if the
        // file says 0.
        record.skins.at(place) = std::max(record.skins.at(place), owned);
    }
    fields.keepIfMended();
}

void ContestPlayer::save() const {
    // Bound by position, so the names must keep the order of the fields in `Entry`; two swapped
    // ints would still compile.
    const auto& [map, count, fee, units] = record.entry;
    const Value::Record entry{
        {"map", map}, {"count", count}, {"fee", fee}, {"units", Value::Array(units.begin(), units.end())}};
    host().store.save(contestFile, Value::Record{{"coin", record.coin},
                                                 {"level", record.level},
                                                 {"trophy", record.trophy},
                                                 {"skin", record.skin},
                                                 {"skins", Value::Array(record.skins.begin(), record.skins.end())},
                                                 {"entry", entry}});
}

} // namespace Data
