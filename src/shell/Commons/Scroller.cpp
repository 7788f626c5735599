#include "shell/Commons/Scroller.h"

#include <algorithm>
#include <limits>

namespace Commons {

using namespace platform;
using Data::Cell;

Scroller::Scroller(Group group, const Data::Grid& pool, Point centre)
    : layer(group), pool(pool), centre(centre), columnEnds(pool.columns), rowEnds(pool.rows) {}

void Scroller::initTiles(const std::function<std::unique_ptr<Tile>(Cell)>& makeTile) {
    for (int i = 1; i <= pool.columns; ++i) {
        for (int j = 1; j <= pool.rows; ++j) {
            all.push_back(makeTile({i, j}));
        }
    }
}

void Scroller::startPlay() {
    setTileVisible(true);
    setGroupLimit();
    startTileIndex();
    columnEnds = RingEnds(pool.columns);
    rowEnds = RingEnds(pool.rows);
}

void Scroller::setTileVisible(bool isShown) {
    for (const auto& tile : all) {
        tile->setVisible(isShown);
    }
}

void Scroller::setSelected(Point point, bool isDown) {
    if (isDown) {
        finger = point;
    }
}

void Scroller::movedTouch(Point point) {
    moveGroup(finger - point);
    finger = point;
}

void Scroller::moveGroup(Point shift) {
    layer.setPosition(getGroupLimit(layer.position() - shift));
    moveTile();
}

Cell Scroller::getNextIndex(Cell slot, Cell pools) const {
    return {slot.i + pools.i * pool.columns, slot.j + pools.j * pool.rows};
}

void Scroller::setGroupLimit() {
    constexpr int farthest = std::numeric_limits<int>::max();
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
    for (const auto& tile : all) {
        tile->setIndex({start.i - pool.centre.i, start.j - pool.centre.j});
    }
    layer.setPosition(getGroupCenter(start));
    groupIndex = getGroupIndex();
}

void Scroller::moveTile() {
    const Cell before = std::exchange(groupIndex, getGroupIndex());
    columnEnds.advance(before.i - groupIndex.i, [this](int column, int way) {
        for (int row = 1; row <= pool.rows; ++row) {
            tileAt({column, row}).moveIndex({way, 0});
        }
    });
    rowEnds.advance(before.j - groupIndex.j, [this](int row, int way) {
        for (int column = 1; column <= pool.columns; ++column) {
            tileAt({column, row}).moveIndex({0, way});
        }
    });
}

Tile& Scroller::tileAt(Cell home) const {
    return *all.at((home.i - 1) * pool.rows + home.j - 1);
}

} // namespace Commons
