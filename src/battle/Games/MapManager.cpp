/*
 * Lays out the arena and moves one layer over it as the camera. The constructor works out the
 * geometry once: the cell size, the arena's box around the middle of the screen, the ring of tiles
 * and how far the layer may move. startPlay then puts in a level's blocks, and update follows the
 * character; both end by handing the camera's position, in whole cells, to the tiles. Points
 * convert to cells and back through one grid, beyond the arena too, and getCollideTiles trims its
 * result to the arena.
 */
#include "battle/Games/MapManager.h"

#include "shell/Commons/Palette.h"
#include "shell/Services.h"

#include <algorithm>
#include <array>

namespace Games {

using namespace platform;
using Data::Cell;
using shell::meta;

namespace {

/// Covers the screen with a cell to spare on each side, and has a middle slot.
int ringLength(double screenLength, double cell) {
    // A screen of 900 with cells of 96 gives 10 + 2 = 12, made 13 so that slot 7 is the middle; a
    // screen of 1000 gives 13 at once.
    const int length = static_cast<int>(std::ceil(screenLength / cell)) + 2;
    return length % 2 == 0 ? length + 1 : length;
}

} // namespace

// The members are made in the order of the header: the limits need pos, and the floor needs pos
// and the camera. The tiles come last, as makeTile is handed this manager.
MapManager::MapManager(Group unitGroup, Units::Tile::Make makeTile)
    : pos(initPos()), group(newGroup(unitGroup)), camera(unitGroup), limits(initLimits()), floorPieces(initFloor()),
      tiles(pos.tile) {
    tiles.fill([&](Cell slot) { return makeTile(*this, slot); });
}

MapManager::Pos MapManager::initPos() {
    // Rounded up to a whole number: a tileSize of 30.2 gives 61, not 60.4.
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
    // Only an arena wider than the frame gets a range, which keeps least below greatest as
    // std::clamp requires. With safe edges at 0 and 480 and arena edges at -220 and 700, x runs
    // from -220 to 220; at either end the arena's edge meets the safe edge.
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

/// The floor: slabs of ice over a darker ground that shows between them, in pieces of up to two by two cells, so
/// that few are drawn; the rim shows where the arena ends.
std::vector<Sprite> MapManager::initFloor() const {
    constexpr Color ground = rgb(0x14111f);
    constexpr Color rim = Commons::palette::stone;
    const double line = meta().uis.width;
    const Box& map = pos.map;
    const Size cell = pos.maps.cell;

    const Group floor = newGroup(camera).toBack();
    newRect(floor, map).setFill(ground);
    std::vector<Sprite> pieces;
    for (int i = 1; i <= pos.maps.columns; i += 2) {
        for (int j = 1; j <= pos.maps.rows; j += 2) {
            // The frames: two by two, one column of two, one row of two, one cell; each begins at its top left.
            const bool isNarrow = i == pos.maps.columns;
            const bool isLow = j == pos.maps.rows;
            const int frame = 1 + (isNarrow ? 1 : 0) + (isLow ? 2 : 0);
            const Point topLeft = getPosOfTile({i, j}) - Point{cell.width / 2, cell.height / 2};
            // The picture's centre lies one cell right and down of the top left, even where the
            // piece covers less than two by two.
            pieces.push_back(shell::sprites()
                                 .getSprite("tile", floor, topLeft + Point{cell.width, cell.height})
                                 .setSequence("floor")
                                 .setFrame(frame)
                                 .fitWidth(2 * cell.width));
        }
    }
    for (const double x : {map.left(), map.right()}) {
        // The strips lie centred on the edges, and the extra 3 * line of length closes the
        // corners.
        newRect(floor, {x, map.y, 3 * line, map.height + 3 * line}).setFill(rim);
    }
    for (const double y : {map.top(), map.bottom()}) {
        newRect(floor, {map.x, y, map.width + 3 * line, 3 * line}).setFill(rim);
    }
    return pieces;
}

/// The floor's tint under each frame of the block sequence, after the blocks' kind.
Color MapManager::floorTint(int blockSeq) {
    enum Kind { frost, wood, moss, sweets, honey, toys };
    constexpr std::array<Color, 6> tints{rgb(0x364c76), rgb(0x4c4466), rgb(0x30505f),
                                         rgb(0x4b3f70), rgb(0x4b4a66), rgb(0x38427c)};
    constexpr std::array kinds{wood,   moss,   wood,  frost, wood,  frost, honey, wood,  sweets, wood,   moss,  toys,
                               sweets, sweets, honey, wood,  toys,  honey, toys,  toys,  sweets, sweets, wood,  moss,
                               moss,   honey,  wood,  wood,  frost, frost, honey, frost, moss,   honey,  frost, moss};
    // Frame 4 reads kinds[3], which is frost and so the first tint. A 0 counts as 1, and a number
    // above 36 as 36.
    return tints.at(kinds.at(std::clamp<std::size_t>(blockSeq, 1, kinds.size()) - 1));
}

void MapManager::startPlay(const Data::MapRow& level) {
    startPlay(BlockMap::scatter(random(level.blockCount.lowest, level.blockCount.highest)), level.seq);
}

void MapManager::startPlay(const BlockMap& blocks, int blockSeq) {
    // The blocks, the frame and the camera are set before the tiles start, since cameraStep reads
    // the camera and the tiles draw the blocks.
    blockMap = blocks;
    frame = blockSeq;
    for (const Sprite& piece : floorPieces) {
        piece.setFill(floorTint(frame));
    }
    camera.setPosition({});
    tiles.startAt(pos.maps.centre, cameraStep());
}

void MapManager::update(Point head) {
    // Moving the layer by the centre minus the head brings the head to the centre: with 240 and
    // 300 the layer goes 60 to the left.
    const Point wanted = pos.map.centre() - head;
    camera.setPosition({std::clamp(wanted.x, limits.least.x, limits.greatest.x),
                        std::clamp(wanted.y, limits.least.y, limits.greatest.y)});
    tiles.follow(cameraStep());
}

Cell MapManager::cameraStep() const {
    // With cells of 60, x from just above -0.5 up to 59.5 is step 1, and 60 is step 2. The half
    // keeps the resting place 0 off a border, where a tiny shift would change the step.
    return {static_cast<int>(std::ceil((camera.x() + 0.5) / pos.maps.cell.width)),
            static_cast<int>(std::ceil((camera.y() + 0.5) / pos.maps.cell.height))};
}

CellRange MapManager::getCollideTiles(Point centre, double size) const {
    const Cell first = getTileFromPos(centre - Point{size, size});
    const Cell last = getTileFromPos(centre + Point{size, size});
    return CellRange{first, last}.within(pos.maps);
}

CellRange CellRange::within(const Data::Grid& grid) const {
    // A range wholly outside comes out with first beyond last: with 19 columns, 21 to 22 becomes
    // 21 to 19, and a loop over it does nothing.
    return {{std::max(first.i, 1), std::max(first.j, 1)},
            {std::min(last.i, grid.columns), std::min(last.j, grid.rows)}};
}

} // namespace Games
