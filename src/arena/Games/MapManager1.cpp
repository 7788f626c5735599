/*
 * Chooses a battle's block layout at random, fits it to the screen and draws the stage's mobs by
 * weight. startPlay must run first, as it sets the stage that addMobs reads and the blocks that
 * the unit manager copies. endPlay empties the picture group and the list, because startPlay only
 * appends to it.
 */
#include "arena/Games/MapManager1.h"

#include "arena/Games/UnitManager1.h"
#include "arena/Units0/MobClasses.h"
#include "hub/Commons/Palette.h"
#include "stagekit/Services.h"

#include <algorithm>
#include <numeric>

namespace Games {

using namespace platform;
using Data::StageTables;
using shell::meta;
using stagekit::tables;
namespace palette = Commons::palette;

namespace {

/// Darkens the ground outside the map, and draws a rail around it.
void drawWalls(Group layer) {
    constexpr Color shade = palette::ground.withAlpha(0.8);

    const Box& frame = meta().pos.frame;
    const Box& map = meta().pos.map;
    const Size margin{(frame.width - map.width) / 2, (frame.height - map.height) / 2};
    for (const double side : {-0.5, 0.5}) {
        // Boxes are placed by their centre. With a map 640 wide in a frame of 720 the margin is
        // 40, and the strips are centred 340 to either side. These two take the full height and
        // the other two only the map's width, so the translucent shades do not overlap in the
        // corners.
        newRect(layer, {map.x + side * (map.width + margin.width), map.y, margin.width, frame.height}).setFill(shade);
        newRect(layer, {map.x, map.y + side * (map.height + margin.height), map.width, margin.height}).setFill(shade);
    }
    newRect(layer, map).setFill(transparent).setStroke(1.5 * meta().uis.width, palette::stoneShade);
}

Group drawBlocks(Group layer, const std::vector<Box>& blocks) {
    constexpr double cornerRadius = 5;

    const Group images = newGroup(layer);
    const std::string picture = "Res/Blocks/" + std::to_string(random(1, StageTables::blockImageCount)) + ".png";
    for (const Box& block : blocks) {
        newRoundedRect(images, block, cornerRadius).setImageFill(picture).setStroke(meta().uis.width / 2, palette::ink);
    }
    return images;
}

} // namespace

MapManager1::MapManager1(Group unitGroup) : group(unitGroup) {
    drawWalls(group);
}

void MapManager1::startPlay() {
    stage = stagekit::record().game().stage;
    for (const Data::BlockRow& row : tables().blocks(random(1, StageTables::layoutCount))) {
        blocks.push_back(fitBlock(row.box));
    }
    images = drawBlocks(group, blocks);
}

void MapManager1::endPlay() {
    images.remove();
    blocks.clear();
}

void MapManager1::addMobs(UnitManager1& unitManager) const {
    const Data::StageRow& row = tables().stage(stage);
    const int count = random(row.mobCount.lowest, row.mobCount.highest);
    for (int index = 1; index <= count; ++index) {
        // Ids start just after playerId, so the unit manager, which knows the player by id, takes
        // no mob for it.
        const int type = getMobType(row);
        unitManager.addMob(
            Units0::makeMob(tables().mob(type).class_, {unitManager, UnitManager1::playerId + index, type}));
    }
}

Box MapManager1::fitBlock(const Box& designed) {
    constexpr Box dataMap{320, 416, 640, 832};

    const Box& map = meta().pos.map;
    if (meta().mode == Data::MetaManager::Mode::phone) {
        // Phone mode keeps x and size and only shifts y: with map.y at 480, a designed y of 500
        // becomes 564.
        return {designed.x, designed.y + map.y - dataMap.y, designed.width, designed.height};
    }
    // Other modes scale around the centre: on a map 320 wide centred at x 200, a designed x of 480
    // lands at 280 and a width of 100 becomes 50.
    const double xScale = map.width / dataMap.width;
    const double yScale = map.height / dataMap.height;
    return {(designed.x - dataMap.x) * xScale + map.x, (designed.y - dataMap.y) * yScale + map.y,
            designed.width * xScale, designed.height * yScale};
}

int MapManager1::getMobType(const Data::StageRow& row) {
    std::vector<int> sums(row.percentage.size());
    // Weights 50, 30 and 20 give the sums 50, 80 and 100. A draw of 50 takes the first type, 51
    // the second and 81 the third; a type of weight 0 is never drawn. The weights must not be
    // empty, and mobs needs an entry for each.
    std::partial_sum(row.percentage.begin(), row.percentage.end(), sums.begin());
    return row.mobs.at(std::ranges::lower_bound(sums, random(1, sums.back())) - sums.begin());
}

} // namespace Games
