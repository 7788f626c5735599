#pragma once

#include "platform/Platform.h"
#include "shell/Commons/RingEnds.h"
#include "shell/Data/MetaManager.h"

#include <functional>

namespace Commons {

/// A row of columns on a layer that slides sideways, shown through a small pool of tiles: a tile that falls out at one
/// end jumps to the other. Columns count from 1, and the layer's x is 0 when column 1 begins at the content's left
/// edge.
class Strip {
public:
    /// Tells the pool's tile `slot`, from 0, which column it shows from now on.
    using Assign = std::function<void(int slot, int column)>;

    Strip(platform::Group layer, const Data::MetaManager::Strip& map, Assign assign);

    platform::Group group() const { return layer; }
    int poolSize() const { return map.tile.columns; }

    /// A column's middle, within the layer.
    platform::Point getPosOfTile(int column) const { return {(column - 0.5) * map.tile.cell.width, map.centre.y}; }
    /// The column under an x of the screen.
    int getColumnAt(double x) const;
    /// The column under the centre line.
    int getGroupIndex() const { return getColumnAt(map.centre.x); }
    /// The layer's x that centres a column.
    double getTargetPos(int column) const { return map.centre.x - getPosOfTile(column).x; }

    /// The columns beyond which the centre line may not go. Where `last` lies before `first`, the strip stays on
    /// `first`.
    void setLimits(int first, int last);
    /// Centres a column, and gives every tile its column anew.
    void startAt(int column);
    /// Slides the layer within its limits, and recycles. Returns whether another column is under the centre line.
    bool moveGroup(double dx);
    /// Recycles after the layer was moved from outside, and answers likewise.
    bool moveTile();

private:
    platform::Group layer;
    Data::MetaManager::Strip map;
    Assign assign;
    RingEnds ends;
    int index = 0; ///< The group index as of the last recycling.
    double lowestX = 0;
    double highestX = 0;
};

} // namespace Commons
