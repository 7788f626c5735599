/*
 * Keeps a sprite over one map cell at a time. setIndex counts from the fixed slot, while moveIndex
 * shifts whatever cell is current; both end in the virtual updateImages, which shows the picture
 * only over a block.
 */
#include "battle/Units/Tile.h"

#include "battle/Games/MapManager.h"
#include "shell/Services.h"

namespace Units {

Tile::Tile(const Games::MapManager& engine, Data::Cell slot)
    : engine(engine), cell(slot), image(shell::sprites().getSprite("tile", engine.group, engine.getPosOfTile(slot))),
      slot(slot) {
    image.setSequence("tile").fitWidth(engine.pos.tile.cell.width).hide();
}

void Tile::setIndex(int columns, int rows) {
    cell = {slot.i + columns, slot.j + rows};
    updateImages();
}

void Tile::moveIndex(int ringsAcross, int ringsDown) {
    cell.i += ringsAcross * engine.pos.tile.columns;
    cell.j += ringsDown * engine.pos.tile.rows;
    updateImages();
}

Tile::Status Tile::status() const {
    // This test comes first, so isBlock is asked only about cells inside the map.
    if (!Games::BlockMap::isInMap(cell)) {
        return Status::outside;
    }
    return engine.maps().isBlock(cell) ? Status::block : Status::free;
}

void Tile::updateImages() {
    image.setFrame(engine.seq()).setPosition(engine.getPosOfTile(cell)).setVisible(status() == Status::block);
}

} // namespace Units
