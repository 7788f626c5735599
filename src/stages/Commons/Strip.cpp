/*
 * Slides a layer of columns and reuses a fixed pool of tiles, by comparing the column now under
 * the centre line with the one of the last recycling.
 */
#include "stages/Commons/Strip.h"

#include <algorithm>
#include <cmath>

namespace Commons {

Strip::Strip(platform::Group layer, const Data::MetaManager::Strip& map, Assign assign)
    : layer(layer), map(map), assign(std::move(assign)), ends(poolSize()) {}

int Strip::getColumnAt(double x) const {
    // With cells 100 wide and the layer at -150, x = 100 gives 2.5, so column 3. An x exactly on a
    // border belongs to the column on its left.
    return static_cast<int>(std::ceil((x - layer.x()) / map.tile.cell.width));
}

void Strip::setLimits(int first, int last) {
    // A later column needs a smaller x, so `first` gives the upper bound. The max keeps the bounds
    // in order, which std::clamp requires.
    highestX = getTargetPos(first);
    lowestX = getTargetPos(std::max(first, last));
}

void Strip::startAt(int column) {
    layer.setX(getTargetPos(column));
    index = column;
    ends = RingEnds(poolSize());
    for (int slot = 0; slot < poolSize(); ++slot) {
        // With centre tile 3 and column 5, slot 0 shows column 3 and slot 2 shows column 5.
        assign(slot, index + slot + 1 - map.tile.centre.i);
    }
}

bool Strip::moveGroup(double dx) {
    layer.setX(std::clamp(layer.x() + dx, lowestX, highestX));
    return moveTile();
}

bool Strip::moveTile() {
    const int steps = getGroupIndex() - index;
    ends.advance(steps, [this](int line, int way) {
        // The index moves first, one column per step. Going from 5 to 6 with five tiles and centre
        // 3, the freed tile takes 6 + 5 - 3 = 8, the new last column; going back it would take the
        // first place.
        index += way;
        const int placeInPool = way > 0 ? poolSize() : 1;
        assign(line - 1, index + placeInPool - map.tile.centre.i);
    });
    return steps != 0;
}

} // namespace Commons
