/*
 * Turns a finger's movement into scrolling through one category's items, and a tap into trying one
 * on. `hold` and `follow` only record where the finger is; `update` moves the strip by the
 * distance gathered since, and `pressTile` decides at the lift whether it was a tap. The strip
 * reuses a fixed pool of tiles and calls back to load an id into a slot. A tile that comes out
 * pressed is offered to the sell board.
 */
#include "stages/Shops/Scroller.h"

#include "stagekit/Commons/Look.h"
#include "stagekit/Services.h"

namespace Shops {

using namespace platform;
using namespace shell;
using namespace stagekit;

namespace {

constexpr int windowColumns = 5;
/// The items on either side of the middle one.
constexpr int sideColumns = windowColumns / 2;
/// Sideways and up or down, added together.
constexpr double dragDistance = 4;

Box windowOf(const Data::MetaManager::Strip& map) {
    return {map.centre.x, map.centre.y, windowColumns * map.tile.cell.width, map.tile.cell.height};
}

} // namespace

Scroller::Scroller(Group unitGroup, SellBoard& sellBoard)
    : sellBoard(sellBoard), window(windowOf(meta().shops.value().map)),
      strip(unitGroup, meta().shops.value().map, [this](int slot, int id) { loadTile(tiles.at(slot), id); }) {
    // The callback finds tiles with `at`, which throws for a missing slot, so the pool must be
    // filled before the strip loads anything.
    for (int slot = 0; slot < strip.poolSize(); ++slot) {
        tiles.emplace_back(unitGroup);
    }
}

void Scroller::setItem(Data::Part part) {
    // Stored first, because `loadTile` reads it whenever the strip asks for a tile.
    category = part;
    // The limits are for the middle column: with 10 items it runs from 3 to 8, so the window shows
    // 1 to 5 at one end and 6 to 10 at the other.
    strip.setLimits(1 + sideColumns, tables().itemCount(part) - sideColumns);
    strip.startAt(1 + sideColumns);
    fadeTiles();
}

void Scroller::hide() const {
    for (const Tile& tile : tiles) {
        tile.hide();
    }
}

void Scroller::refresh() const {
    for (const Tile& tile : tiles) {
        if (tile.isPressed()) {
            tile.loadItemStatus();
        }
    }
}

bool Scroller::isInMap(Point point) const {
    return Commons::isOn(window, point);
}

void Scroller::hold(Point point) {
    start = point;
    x0 = point.x;
    x = point.x;
    isMoved = false;
}

void Scroller::follow(Point point) {
    x = point.x;
    // Once set, it stays set until the next `hold`, so a finger that returns to its start is still
    // dragging. Moving 2 sideways and 2 down is enough.
    isMoved = isMoved || std::abs(point.x - start.x) + std::abs(point.y - start.y) >= dragDistance;
}

void Scroller::update() {
    if (isMoved) {
        // Taking the distance also resets it: from 100 to 112 the strip moves by 12, and by 0 in
        // the next frame if the finger rests.
        strip.moveGroup(x - std::exchange(x0, x));
        fadeTiles();
    }
}

std::optional<Item> Scroller::pressTile() {
    const int id = strip.getColumnAt(start.x);
    if (isMoved || id < 1 || id > tables().itemCount(category)) {
        return std::nullopt;
    }
    sounds().sound("comboButton2");
    // The record comes first, because `checkSelected` compares each tile with what the record says
    // is tried on.
    record().setUser(category, id);
    for (Tile& tile : tiles) {
        tile.checkSelected(100ms);
        offer(tile);
    }
    return Item{category, id};
}

void Scroller::loadTile(Tile& tile, int id) {
    tile.setIndex(category, id, strip.getPosOfTile(id));
    offer(tile);
}

void Scroller::offer(const Tile& tile) const {
    if (tile.isPressed()) {
        sellBoard.setItem({category, tile.itemid()});
    }
}

void Scroller::fadeTiles() const {
    for (const Tile& tile : tiles) {
        tile.fadeOutside(window);
    }
}

} // namespace Shops
