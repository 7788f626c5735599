/*
 * Puts a covered mine on a grid cell, centred and scaled to its height; setStatus later only shows
 * or hides it.
 */
#include "battle/GameUIs/Tile.h"

#include "shell/Services.h"

namespace GameUIs {

using namespace platform;

Sprite showMine(Sprite tile) {
    constexpr int coveredFrame = 8;
    return tile.setSequence("mine").setFrame(coveredFrame);
}

Tile::Tile(Group layer, const Box& cell)
    : image(showMine(shell::sprites().getSprite("tile", layer, cell.centre())).fitHeight(cell.height)) {}

} // namespace GameUIs
