/*
 * Reads the level and skin name tables at construction, turns each level row into a checked
 * `ContestLevel`, and asks for the rows that must exist.
 */
#include "contest/Data/ContestTables.h"

#include "contest/Data/ContestMetrics.h"

namespace Data {

namespace {

constexpr std::string_view folder = "Properties/Contest/";

// The lobby draws the number of rivals between the two counts and the map from 1 up to `map`, so
// both ranges must hold at least one number.
ContestLevel toLevel(const Table::Row& row) {
    const ContestLevel level{.rivals = {row.count("mincount"), row.count("maxcount")},
                             .map = row.count("map"),
                             .trophy = row.count("trophy"),
                             .reward = row.count("reward")};
    row.require(level.rivals.lowest <= level.rivals.highest, "mincount is above maxcount");
    row.require(level.map >= 1, "the level has no map");
    row.require(level.trophy >= 1, "the level needs no trophy");
    return level;
}

} // namespace

ContestTables::ContestTables(platform::Resources& resources)
    : Script(resources, {"Res/", "Res/Contest/"}),
      levels(Table(resources, folder, "level", {"mincount", "maxcount", "map", "trophy", "reward"}), toLevel),
      skinNames(Table(resources, folder, "skin", {"EN"}), [](const Table::Row& row) { return row.text("EN"); }) {
    // A table that is too short ends the start, and not a later scroll of the strip.
    levels.at(1);
    // Skins count from 1, so the highest row needed is the maximum itself, 8.
    skinNames.at(ContestMetrics::maxCounts.skin);
}

} // namespace Data
