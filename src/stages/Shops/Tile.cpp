/*
 * Fills one slot of the item strip with an item's picture, price and pressed look. `setIndex`
 * stores the category and id that the other steps read, places the plate, and loads the rest only
 * for a valid id. Ownership and the item tried on come from the record, so a tile must be asked
 * again when these change.
 */
#include "stages/Shops/Tile.h"

#include "stagekit/Services.h"

#include <algorithm>

namespace Shops {

using namespace platform;
using namespace shell;
using namespace stagekit;
using Data::Part;

namespace {

Size tileSize() {
    return meta().shops.value().map.tile.cell;
}

/// An item's picture shows it where it is worn, so each category is held at another height.
double anchorY(Part part) {
    if (part == Part::hat) {
        return 0.3;
    }
    return part == Part::cloak ? 0.6 : 0.8;
}

} // namespace

Tile::Tile(Group group) : plate(group, {0, 0, tileSize().width, tileSize().height}) {
    // Places and sizes are fractions of the cell's height, from the plate's middle: in a cell 100
    // high the coin sits at (-24, 32) and is 30 wide.
    const double height = tileSize().height;
    coin = sprites().getSprite("button", plate.group(), Point{-0.24, 0.32} * height);
    coin.setSequence("coin").fitWidth(0.3 * height);
    cost = newText(plate.group(), {}, Point{-0.09, 0.32} * height, {.size = 0.15 * height}).setAnchor(0, 0.5);
}

void Tile::setIndex(Part part, int number, Point place) {
    category = part;
    id = number;
    // `place` also releases the plate, so a reused slot does not keep the pressed look of its
    // former item.
    plate.place(place);
    plate.group().setVisible(isValide());
    if (isValide()) {
        loadItemStatus();
        loadImage();
        checkSelected(0ms);
    }
}

void Tile::loadItemStatus() const {
    const bool isForSale = !record().isOwned(category, id);
    coin.setVisible(isForSale);
    cost.setNumber(tables().cost(category, id)).setVisible(isForSale);
}

void Tile::checkSelected(Millis time) {
    // An empty slot has the id 0, which is also that of nothing tried on.
    plate.setPressed(isValide() && id == record().temp(category), time);
}

void Tile::fadeOutside(const Box& window) const {
    constexpr double deepestFade = 0.65;
    const double width = tileSize().width;
    const double middle = plate.group().localToContent({}).x;
    // Counts from the window's edge to the tile's middle. For a window 500 wide and cells of 100,
    // a middle 250 from the centre gives 0 and full alpha, 275 gives half a step and alpha 0.675,
    // and 300 or more gives 0.35.
    const double outside = std::abs(middle - window.x) - window.width / 2;
    plate.group().setAlpha(1 - deepestFade * std::clamp(outside / (width / 2), 0.0, 1.0));
}

bool Tile::isValide() const {
    return id >= 1 && id <= tables().itemCount(category);
}

void Tile::loadImage() {
    // Slots are reused, so the former picture must go, or pictures would pile up in the group.
    image.remove();
    image = newImage(plate.group(), "Res/Items/" + (nameOf(category) + std::to_string(id)) + ".png", {});
    image.setAnchor(0.5, anchorY(category)).fitWidth(0.7 * tileSize().height);
    // The new picture joined the group after the gloss, which has to be raised over it again.
    plate.cover().toFront();
}

} // namespace Shops
