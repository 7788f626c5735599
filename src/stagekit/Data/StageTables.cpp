/*
 * Reads the design's tables into typed rows and answers lookups in them. Each converter turns one
 * row into a value and states its rules through require, while load also refuses a table without
 * rows. Some checks reach across tables: stages are held against the number of mob types, and mob
 * names against the texts. After construction nothing changes, so callers can rely on those rules
 * without testing them again.
 */
#include "stagekit/Data/StageTables.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Data {

using namespace platform;

namespace {

constexpr std::string_view folder = "Properties/Stages/";

/// Reads a table that the game cannot do without a row of.
template <class Convert>
auto load(Resources& resources, std::string_view kind, const std::vector<std::string_view>& columns, Convert convert) {
    const Table table(resources, folder, kind, columns);
    if (table.rows().empty()) {
        throw ResourceError(table.path() + ": it has no rows");
    }
    // The converter's return type decides the type of the rows, so a new table needs only a new
    // converter.
    return Rows<std::invoke_result_t<Convert, const Table::Row&>>(table, convert);
}

ArenaMobRow toMob(const Table::Row& row) {
    ArenaMobRow mob{.name = row.text("name"),
                    .class_ = row.whole("class"),
                    .speed = Millis(row.number("speed")),
                    .reward = row.count("reward"),
                    .size = row.number("size")};
    row.require(std::ranges::count(mobClasses, mob.class_) > 0, fmt::format("the mob class {} is unknown", mob.class_));
    row.require(mob.speed > 0ms, "speed is not positive");
    row.require(mob.size > 0, "size is not positive");
    return mob;
}

StageRow toStage(const Table::Row& row, int number, int mobTypes) {
    StageRow stage{.next = row.count("next"),
                   .mobs = row.wholes("mobs"),
                   .percentage = row.wholes("percentage"),
                   .mobCount = row.range("mobCount")};
    // A stage's own mob is the type with its number, so with 12 mob types a thirteenth stage is
    // refused.
    row.require(number <= mobTypes, "the stage has no mob of its own");
    row.require(stage.next > 0, "next is not positive");
    for (const int type : stage.mobs) {
        row.require(type >= 1 && type <= mobTypes, fmt::format("the mob type {} is unknown", type));
    }
    row.require(stage.percentage.size() == stage.mobs.size(), "percentage does not give one weight for each mob");
    // The test for an empty list must stay first, because min and max need at least one element.
    // The weights need not add up to 100: 0, 3, 1 passes, while 0, 0 does not.
    row.require(!stage.mobs.empty() && std::ranges::min(stage.percentage) >= 0 &&
                    std::ranges::max(stage.percentage) > 0,
                "the weights are negative or all 0");
    row.require(stage.mobCount.lowest >= 1 && stage.mobCount.highest <= StageTables::mostMobs,
                fmt::format("mobCount is not within 1 to {}", StageTables::mostMobs));
    return stage;
}

Rows<StageRow> loadStages(Resources& resources, int mobTypes) {
    // A row does not hold its stage number, so this counter supplies it. That relies on the rows
    // being converted once each and in file order.
    int number = 0;
    return load(resources, "stage", {"next", "mobs", "percentage", "mobCount"},
                [&](const Table::Row& row) { return toStage(row, ++number, mobTypes); });
}

BlockRow toBlock(const Table::Row& row) {
    const BlockRow block{.layout = row.whole("layout"),
                         .box = {row.number("x"), row.number("y"), row.number("w"), row.number("h")},
                         .xd = row.number("xd"),
                         .yd = row.number("yd")};
    row.require(block.layout >= 1 && block.layout <= StageTables::layoutCount,
                fmt::format("the layout {} is unknown", block.layout));
    row.require(block.box.width > 0 && block.box.height > 0, "the block has no area");
    return block;
}

// The cloak's table is read here for prices and once more in the constructor for colours, so both
// belong to the same id.
Rows<int> loadCosts(Resources& resources, Part part) {
    return load(resources, nameOf(part), {"cost"}, [](const Table::Row& row) { return row.count("cost"); });
}

Color toColor(const Table::Row& row) {
    const auto channel = [&row](std::string_view column) {
        // As a double, this keeps the fraction in the division: 51 becomes 0.2 and 255 becomes 1.
        constexpr double full = 255;
        row.require(row.count(column) <= full, fmt::format("{} is above {}", column, full));
        return row.count(column) / full;
    };
    return {channel("c1"), channel("c2"), channel("c3")};
}

} // namespace

// Members are initialised in the order of their declaration, so `mobs` must stay declared before
// `stages`, which needs its size. The blocks bypass load, so their table may be empty.
StageTables::StageTables(Resources& resources)
    : Script(resources, {"Res/Stages/"}),
      mobs(load(resources, "mob", {"name", "class", "speed", "reward", "size"}, toMob)),
      stages(loadStages(resources, mobs.size())),
      blockRows(Table(resources, folder, "block", {"layout", "x", "y", "w", "h", "xd", "yd"}), toBlock),
      hatCosts(loadCosts(resources, Part::hat)), cloakCosts(loadCosts(resources, Part::cloak)),
      broomCosts(loadCosts(resources, Part::broom)),
      cloakColors(load(resources, "cloak", {"c1", "c2", "c3"}, toColor)) {
    // A mob without a text for its name throws here.
    std::vector<std::string> names;
    std::ranges::transform(mobs, std::back_inserter(names), &ArenaMobRow::name);
    requireTexts(names);
}

std::vector<BlockRow> StageTables::blocks(int layout) const {
    std::vector<BlockRow> rows;
    std::ranges::copy_if(blockRows, std::back_inserter(rows),
                         [layout](const BlockRow& row) { return row.layout == layout; });
    return rows;
}

const Rows<int>& StageTables::costs(Part part) const {
    switch (part) {
    case Part::hat:
        return hatCosts;
    case Part::cloak:
        return cloakCosts;
    case Part::broom:
        return broomCosts;
    case Part::body:
        break;
    }
    // itemCount settles the body before it asks for costs, so only a call of cost for the body
    // ends here.
    throw std::logic_error("the body has no price");
}

} // namespace Data
