/*
 * Turns jumps in pools into a slot and its place, then lets the subclass redraw.
 */
#include "shell/Commons/Tile.h"

#include "shell/Commons/Scroller.h"

namespace Commons {

Tile::~Tile() {
    for (const platform::Object image : images) {
        image.remove();
    }
}

void Tile::setIndex(Data::Cell offset) {
    // Counted from `home`, not from the last slot, so a new layout forgets earlier jumps.
    shown = {home.i + offset.i, home.j + offset.j};
    moveIndex({0, 0});
}

void Tile::moveIndex(Data::Cell pools) {
    shown = engine.getNextIndex(shown, pools);
    place = engine.getPosOfTile(shown);
    movedIndex();
}

void Tile::setVisible(bool isShown) {
    for (const platform::Object image : images) {
        image.setVisible(isShown);
    }
}

} // namespace Commons
