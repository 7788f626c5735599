/*
 * Moves the layer with the finger and keeps the tile pool in step. `startPlay` works out the
 * limits and lays out the tiles; from then on `movedTouch` goes through `moveGroup`, which clamps
 * the position before the pool hears of it.
 */
#include "shell/Commons/Scroller.h"

#include <algorithm>
#include <limits>

namespace Commons {

using namespace platform;
using Data::Cell;

Scroller::Scroller(Group group, const Data::Grid& pool, Point centre)
    : layer(group), pool(pool), centre(centre), all(pool) {}

void Scroller::startPlay() {
    setTileVisible(true);
    setGroupLimit();
    startTileIndex();
}

void Scroller::setTileVisible(bool isShown) {
    for (const auto& tile : tiles()) {
        tile->setVisible(isShown);
    }
}

void Scroller::setSelected(Point point, bool isDown) {
    if (isDown) {
        finger = point;
    }
}

void Scroller::movedTouch(Point point) {
    // A finger that goes 30 to the left gives a shift of +30, which `moveGroup` takes off the
    // layer's position.
    moveGroup(finger - point);
    finger = point;
}

void Scroller::moveGroup(Point shift) {
    layer.setPosition(getGroupLimit(layer.position() - shift));
    all.follow(getGroupIndex());
}

Cell Scroller::getNextIndex(Cell slot, Cell pools) const {
    // With 5 columns, slot 2 moved by one pool becomes slot 7.
    return {slot.i + pools.i * pool.columns, slot.j + pools.j * pool.rows};
}

void Scroller::setGroupLimit() {
    constexpr int farthest = std::numeric_limits<int>::max();
    // The layer moves against the slots, so the farthest slot gives the least position.
    // `getCenterTile` must bring the huge index into range.
    limits = {getGroupCenter(getCenterTile({farthest, farthest})), getGroupCenter(getCenterTile({1, 1}))};
}

Point Scroller::getGroupLimit(Point position) const {
    return {std::clamp(position.x, limits.least.x, limits.most.x),
            std::clamp(position.y, limits.least.y, limits.most.y)};
}

Cell Scroller::getGroupIndex() const {
    // A layer that rests on a whole step must count as on it, whatever rounding did to the product.
    constexpr double slack = 1e-9;
    return {static_cast<int>(std::floor(layer.x() / pool.cell.width + slack)),
            static_cast<int>(std::floor(layer.y() / pool.cell.height + slack))};
}

void Scroller::startTileIndex() {
    const Cell start = getStartTileIndex();
    layer.setPosition(getGroupCenter(start));
    // The position must be set first, since `getGroupIndex` reads it.
    all.startAt(start, getGroupIndex());
}

} // namespace Commons
