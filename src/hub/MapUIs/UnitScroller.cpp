#include "hub/MapUIs/UnitScroller.h"

#include "hub/MapUIs/Layout.h"
#include "hub/MapUIs/UnitTile.h"

#include <algorithm>

namespace MapUIs {

using namespace platform;
using namespace shell;
using Data::Cell;

UnitScroller::UnitScroller(Maps::Hub& hub, Group group)
    : Scroller(group, meta().maps.tile, meta().maps.map.centre()), hub(hub) {
    initTiles([&](Cell home) { return std::make_unique<UnitTile>(*this, home, hub); });
}

void UnitScroller::drawStall(Group layer) {
    const double scale = meta().pos.scale;
    const Point lift{0, 8 * scale}; // The awning is taller than the counter.
    newImage(layer, "Res/UIs/stall.png", meta().centre() - lift).setSize({layout::stallWidth(), 440 * scale});
}

void UnitScroller::setGroupTarget(int kind) {
    targetx = getGroupCenter(getCenterTile(getTileFromMap(kind))).x;
    arrow = group().x() <= targetx ? -1 : 1;
}

void UnitScroller::scrollGroup(Millis dt) {
    constexpr Millis timeForOneScreen = 500ms;
    moveGroup({arrow * meta().aw * (dt / timeForOneScreen), 0});
    checkArrive();
}

void UnitScroller::checkArrive() {
    if (arrow * (group().x() - targetx) <= 0) {
        hub.setStatus(Maps::Hub::Status::openFruit);
    }
}

void UnitScroller::checkOpenFruit() {
    for (const auto& tile : tiles()) {
        tile->reloadStatus();
    }
}

Point UnitScroller::getSellPosition(int kind) const {
    return getPosOfTile(getTileFromMap(kind)) + UnitTile::buttonOffset();
}

/// The first and the last kind are never centred, so the stall's three places are always filled.
Cell UnitScroller::getCenterTile(Cell slot) const {
    return {std::clamp(slot.i, 2, Data::MetaManager::maxCounts.fruit - 1), 1};
}

Cell UnitScroller::getStartTileIndex() const {
    // The guide's lesson in selling needs the first kind in view.
    constexpr int lastLevelAtFirstKind = 2;
    const Data::GameRecord& games = user().games();
    return getCenterTile(getTileFromMap(games.level <= lastLevelAtFirstKind ? 1 : games.fruit));
}

} // namespace MapUIs
