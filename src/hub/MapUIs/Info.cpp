/*
 * Draws an item's picture beside the number held. The saved record is the only store of that
 * number: `costCoin` writes there first, and `showCount` reads it back.
 */
#include "hub/MapUIs/Info.h"

#include "hub/MapUIs/Layout.h"
#include "hub/Maps/Hub.h"

namespace MapUIs {

using namespace platform;
using namespace shell;
using Data::GameRecord;

Info::Info(int index) : item(index) {
    const Box& badge = meta().uis.level;
    const double width = 2.5 * badge.height;
    // Item 2 lies a quarter of `sw` right of `x0`. Its neighbours are 1.25 widths away, which
    // leaves gaps of a quarter width.
    const Box box{meta().x0 + 0.25 * meta().sw + (index - 2) * 1.25 * width, badge.y, width, badge.height};
    const double size = 0.75 * layout::icon();

    addImage(sprites().getSprite("base", {}, box.centre()).setSequence("2").fitHeight(box.height));
    addImage(sprites().getUnit(Maps::idOf(Data::MissionTarget::item, index), {}, {box.left() + size, box.y}, size));
    count = addImage(newText({}, "0", {box.right() - size / 2, box.y}, {.size = size}).setAnchor(1, 0.5));
}

void Info::startPlay() {
    showCount();
    setVisible(true);
}

void Info::costCoin(int amount) {
    user().addGame(GameRecord::item(item), amount);
    showCount();
}

void Info::showCount() const {
    Commons::fitText(count.setNumber(user().games().*GameRecord::item(item)), 1.25 * meta().uis.level.height);
}

} // namespace MapUIs
