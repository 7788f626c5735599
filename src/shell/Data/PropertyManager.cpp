/*
 * Turns five table files into typed rows and refuses to construct if one of them breaks a rule.
 * `load` reads the files and converts the mobs first, because maps and missions are checked
 * against them; it then checks that levels, fruit kinds and items have enough rows. The
 * constructor keeps the result and indexes mob ids by row number, which `getMob` uses afterwards.
 * The converters report faults through `Row::require`, so the error names the file and line.
 */
#include "shell/Data/PropertyManager.h"

#include "shell/Data/MetaManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace Data {

namespace {

// `Table` appends the kind and "-1.csv", so "map" is read from "Properties/map-1.csv".
constexpr std::string_view folder = "Properties/";
constexpr int mobClassCount = 4;
/// The arena's cells outside its centre diamond, where blocks and mobs are placed.
constexpr int placeableCells = 206;

// The id column's name comes from the caller because it is found by position. A flag is true only
// for the number 1, so 0 and 2 both read as false.
MobRow toMob(const Table::Row& row, const std::string& idColumn) {
    const MobRow mob{.id = row.whole(idColumn),
                     .class_ = row.whole("class"),
                     .speed = row.number("speed"),
                     .tile = row.flag("tile"),
                     .frame = row.flag("frame"),
                     .shield = row.flag("shield"),
                     .range = row.flag("range"),
                     .attack = row.flag("attack"),
                     .mine = row.flag("mine"),
                     .seq = row.whole("seq")};
    row.require(mob.class_ >= 1 && mob.class_ <= mobClassCount, fmt::format("the mob class {} is unknown", mob.class_));
    row.require(mob.speed > 0, "speed is not positive");
    return mob;
}

MapRow toMap(const Table::Row& row, const std::string& levelColumn, const Rows<MobRow>& mobs) {
    // Fractions of a minute count: 1.5 becomes 90000 milliseconds.
    MapRow map{.level = row.whole(levelColumn),
               .time = row.number("time") * platform::Millis(1min),
               .seq = row.whole("seq"),
               .blockCount = row.range("blockCount"),
               .mobCount = row.range("mobCount"),
               .mobs = row.wholes("mobs")};
    row.require(!map.mobs.empty(), "the list mobs is empty");
    for (const int id : map.mobs) {
        row.require(std::ranges::count(mobs, id, &MobRow::id) > 0, fmt::format("the mob id {} is unknown", id));
    }
    // The upper ends are added so that even the largest draw of both fits: 100 blocks with 106
    // mobs pass, 100 with 107 do not.
    row.require(map.blockCount.highest + map.mobCount.highest <= placeableCells,
                fmt::format("blocks and mobs need more than the {} cells there are", placeableCells));
    return map;
}

/// A "mob" mission names the look of the mobs that count, the others a fruit kind or an item.
MissionRow toMission(const Table::Row& row, const Rows<MobRow>& mobs) {
    constexpr std::array targets{MissionTarget::mob, MissionTarget::fruit, MissionTarget::item};
    const std::string& word = row.text("target");
    const auto* target = std::ranges::find(targets, word, nameOf);
    row.require(target != targets.end(), fmt::format("the target \"{}\" is unknown", word));
    const MissionRow mission{row.whole("level"), *target, row.whole("index"), row.count("count")};
    const int index = mission.index;
    // A mob's index must match the `seq` of some row, not its id, while map rows refer to mobs by
    // id. Fruit and item indexes are plain numbers from 1, so item 3 is accepted and item 4
    // refused.
    const bool isKnown = *target == MissionTarget::mob     ? std::ranges::count(mobs, index, &MobRow::seq) > 0
                         : *target == MissionTarget::fruit ? index >= 1 && index <= MetaManager::maxCounts.fruit
                                                           : index >= 1 && index <= itemCount;
    row.require(isKnown, fmt::format("there is no {} {}", word, index));
    return mission;
}

FruitRow toFruit(const Table::Row& row) {
    return {row.whole("open"), row.count("reward")};
}

ItemRow toItem(const Table::Row& row) {
    return {row.count("cost"), platform::Millis(row.number("timegap"))};
}

} // namespace

PropertyManager::PropertyManager(platform::Resources& resources, const std::vector<std::string_view>& scriptFolders)
    : Script(resources, scriptFolders), properties(load(resources)) {
    int number = 0;
    for (const MobRow& mob : table<MobRow>()) {
        // Row numbers start at 1 to suit `Rows::at`. Assignment overwrites, so an id on rows 2 and
        // 5 leads to row 5.
        mobs[mob.id] = ++number;
    }
}

PropertyManager::Tables PropertyManager::load(platform::Resources& resources) {
    const Table map(resources, folder, "map", {"time", "seq", "blockCount", "mobCount", "mobs"});
    const Table mission(resources, folder, "mission", {"level", "target", "index", "count"});
    const Table mob(resources, folder, "mob",
                    {"class", "speed", "tile", "frame", "shield", "range", "attack", "seq", "mine"});
    const Table fruit(resources, folder, "fruit", {"open", "reward"});
    const Table item(resources, folder, "item", {"cost", "timegap"});

    // The mob id is the last column and the map's level the first, whatever the header calls them.
    // A column added after the id, or before the level, would be taken for it.
    const Rows<MobRow> mobRows(mob, [&](const Table::Row& row) { return toMob(row, mob.columns().back()); });
    Tables tables{Rows<MapRow>(map, [&](const Table::Row& row) { return toMap(row, map.columns().front(), mobRows); }),
                  Rows<MissionRow>(mission, [&](const Table::Row& row) { return toMission(row, mobRows); }), mobRows,
                  Rows<FruitRow>(fruit, toFruit), Rows<ItemRow>(item, toItem)};
    // Each is looked up by the player's level, the kinds opened and the items on sale.
    std::get<Rows<MapRow>>(tables).requireRows(MetaManager::maxCounts.level, "level");
    // This is a lower bound; further rows are accepted.
    std::get<Rows<FruitRow>>(tables).requireRows(MetaManager::maxCounts.fruit, "fruit kind");
    std::get<Rows<ItemRow>>(tables).requireRows(itemCount, "item");
    return tables;
}

// A level may have several missions, so row numbers are not levels here and the whole table is
// filtered.
std::vector<MissionRow> PropertyManager::getMissions(int level) const {
    std::vector<MissionRow> rows;
    std::ranges::copy_if(table<MissionRow>(), std::back_inserter(rows),
                         [level](const MissionRow& row) { return row.level == level; });
    return rows;
}

// An unknown id throws `std::out_of_range` from the map, not `ResourceError`. Ids taken from
// `MapRow::mobs` were checked during loading.
const MobRow& PropertyManager::getMob(int id) const {
    return getDataRow<MobRow>(mobs.at(id));
}

} // namespace Data
