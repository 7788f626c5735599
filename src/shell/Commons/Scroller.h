#pragma once

#include "shell/Commons/Tile.h"
#include "shell/Commons/TilePool.h"

#include <functional>
#include <memory>

namespace Commons {

/// Shows a long row or grid of contents through a small pool of tiles. The tiles' layer follows the finger,
/// and each time it crosses a whole tile step the line that has gone out jumps to the other end.
class Scroller : public platform::Owner {
public:
    /// Lays the pool out anew around the start slot.
    void startPlay();
    void hidePlay() { setTileVisible(false); }
    void setTileVisible(bool isShown);

    /// A finger has come down on the strip, or left it.
    virtual void setSelected(platform::Point point, bool isDown);
    void movedTouch(platform::Point point);
    /// Moves the view over the contents by `shift`, and so the layer the other way, within its limits.
    void moveGroup(platform::Point shift);

    platform::Group group() const { return layer; }
    const Data::Grid& grid() const { return pool; }

    /// A content slot's place within the layer.
    platform::Point getPosOfTile(Data::Cell slot) const { return centre + pool.offsetOf(slot); }
    Data::Cell getNextIndex(Data::Cell slot, Data::Cell pools) const;
    /// From a slot to the number of its content, and back.
    int getMapFromTile(Data::Cell slot) const { return (slot.j - 1) * pool.columns + slot.i; }
    static Data::Cell getTileFromMap(int content) { return {content, 1}; }

protected:
    /// `centre` is where the centred slot is shown on the screen.
    Scroller(platform::Group group, const Data::Grid& pool, platform::Point centre);

    /// Fills the pool, from a function that makes the tile of a place. A subclass calls it once.
    void initTiles(const std::function<std::unique_ptr<Tile>(Data::Cell home)>& makeTile) { all.fill(makeTile); }
    const std::vector<std::unique_ptr<Tile>>& tiles() const { return all.tiles(); }

    /// The nearest slot that may be centred. The layer's limits follow from it.
    virtual Data::Cell getCenterTile(Data::Cell slot) const = 0;
    virtual Data::Cell getStartTileIndex() const { return getCenterTile({1, 1}); }

    /// The layer's position that centres a slot.
    platform::Point getGroupCenter(Data::Cell slot) const { return centre - getPosOfTile(slot); }

private:
    struct Limits {
        platform::Point least;
        platform::Point most;
    };

    void setGroupLimit();
    platform::Point getGroupLimit(platform::Point position) const;
    Data::Cell getGroupIndex() const;
    void startTileIndex();

    platform::Group layer;
    Data::Grid pool;
    platform::Point centre;
    TilePool<Tile> all;
    Limits limits;
    platform::Point finger;
};

} // namespace Commons
