/*
 * Draws a tile as a mine with a text label that follows the same cell, by replacing the base's
 * updateImages.
 */
#include "battle/Units0/Tile.h"

#include "battle/GameUIs/Tile.h"
#include "battle/Games/MapManager.h"

#include <fmt/core.h>

namespace Units0::early {

using namespace platform;

Tile::Tile(const Games::MapManager& engine, Data::Cell slot)
    : Units::Tile(engine, slot), index(newText(engine.group, "", {}, {.size = engine.pos.tile.cell.height / 4})) {
    GameUIs::showMine(image);
}

void Tile::updateImages() {
    const Point at = engine.getPosOfTile(cell);
    image.setPosition(at).setVisible(status() == Status::block);
    // The label stays in view where the mine is hidden, and ends in 1 for a block, 0 for a free
    // cell and -1 outside the map.
    index.setPosition(at).setText(fmt::format("{},{}:{}", cell.i, cell.j, static_cast<int>(status())));
}

} // namespace Units0::early
