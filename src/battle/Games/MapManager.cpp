#include "battle/Games/MapManager.h"

#include "shell/Commons/Palette.h"
#include "shell/Services.h"

#include <algorithm>

namespace Games {

using namespace platform;
using Data::Cell;
using shell::meta;

namespace {

/// Covers the screen with a cell to spare on each side, and has a middle slot.
int ringLength(double screenLength, double cell) {
    const int length = static_cast<int>(std::ceil(screenLength / cell)) + 2;
    return length % 2 == 0 ? length + 1 : length;
}

} // namespace

MapManager::MapManager(Group unitGroup, Units::Tile::Make makeTile)
    : pos(initPos()), group(newGroup(unitGroup)), camera(unitGroup), limits(initLimits()), slabs(initFloor()),
      tiles(pos.tile) {
    tiles.fill([&](Cell slot) { return makeTile(*this, slot); });
}

MapManager::Pos MapManager::initPos() {
    const double cell = std::ceil(2 * meta().tileSize);
    const Data::Grid maps{BlockMap::columns, BlockMap::rows, BlockMap::centre, {cell, cell}};
    const int columns = ringLength(meta().sw, cell);
    const int rows = ringLength(meta().sh, cell);
    return {.maps = maps,
            .map = maps.boxAround(meta().pos.screen.centre()),
            .tile = {columns, rows, {(columns + 1) / 2, (rows + 1) / 2}, maps.cell}};
}

/// An axis on which the whole arena fits does not scroll.
MapManager::Limits MapManager::initLimits() const {
    const Box& safe = meta().pos.screen;
    const Box& whole = meta().pos.frame;
    Limits range;
    if (whole.width < pos.map.width) {
        range.least.x = safe.right() - pos.map.right();
        range.greatest.x = safe.left() - pos.map.left();
    }
    if (whole.height < pos.map.height) {
        range.least.y = whole.bottom() - pos.map.bottom();
        range.greatest.y = whole.top() - pos.map.top();
    }
    return range;
}

/// A slab for each cell, of the blocks' kind, over a darker ground that shows between them; the rim shows where the
/// arena ends.
std::vector<Sprite> MapManager::initFloor() const {
    constexpr Color ground = rgb(0x14111f);
    constexpr Color rim = Commons::palette::stone;
    const double line = meta().uis.width;
    const Box& map = pos.map;

    const Group floor = newGroup(camera).toBack();
    newRect(floor, map).setFill(ground);
    std::vector<Sprite> slabs;
    for (int i = 1; i <= pos.maps.columns; ++i) {
        for (int j = 1; j <= pos.maps.rows; ++j) {
            slabs.push_back(shell::sprites()
                                .getSprite("tile", floor, getPosOfTile({i, j}))
                                .setSequence((i + j) % 2 == 0 ? "floor" : "floorTwin")
                                .fitWidth(pos.maps.cell.width));
        }
    }
    for (const double x : {map.left(), map.right()}) {
        newRect(floor, {x, map.y, 3 * line, map.height + 3 * line}).setFill(rim);
    }
    for (const double y : {map.top(), map.bottom()}) {
        newRect(floor, {map.x, y, map.width + 3 * line, 3 * line}).setFill(rim);
    }
    return slabs;
}

void MapManager::startPlay(const Data::MapRow& level) {
    startPlay(BlockMap::scatter(random(level.blockCount.lowest, level.blockCount.highest)), level.seq);
}

void MapManager::startPlay(const BlockMap& blocks, int blockSeq) {
    blockMap = blocks;
    frame = blockSeq;
    for (const Sprite& slab : slabs) {
        slab.setFrame(frame);
    }
    camera.setPosition({});
    tiles.startAt(pos.maps.centre, cameraStep());
}

void MapManager::update(Point head) {
    const Point wanted = pos.map.centre() - head;
    camera.setPosition({std::clamp(wanted.x, limits.least.x, limits.greatest.x),
                        std::clamp(wanted.y, limits.least.y, limits.greatest.y)});
    tiles.follow(cameraStep());
}

Cell MapManager::cameraStep() const {
    return {static_cast<int>(std::ceil((camera.x() + 0.5) / pos.maps.cell.width)),
            static_cast<int>(std::ceil((camera.y() + 0.5) / pos.maps.cell.height))};
}

CellRange MapManager::getCollideTiles(Point centre, double size) const {
    const Cell first = getTileFromPos(centre - Point{size, size});
    const Cell last = getTileFromPos(centre + Point{size, size});
    return CellRange{first, last}.within(pos.maps);
}

CellRange CellRange::within(const Data::Grid& grid) const {
    return {{std::max(first.i, 1), std::max(first.j, 1)},
            {std::min(last.i, grid.columns), std::min(last.j, grid.rows)}};
}

} // namespace Games
