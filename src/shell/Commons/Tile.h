#pragma once

#include "platform/Platform.h"
#include "shell/Data/LayoutBox.h"

#include <vector>

namespace Commons {

class Scroller;

/// One of a scroller's reused tiles: it has a fixed place in the pool, and shows one content slot at a time.
class Tile : public platform::Owner {
public:
    Tile(Scroller& engine, Data::Cell home) : engine(engine), home(home), shown(home) {}
    /// Its pictures go with it.
    ~Tile() override;

    /// Shows the slot that lies `offset` from the tile's place in the pool.
    void setIndex(Data::Cell offset);
    /// Jumps by whole pools: {1, 0} goes as many slots to the right as the pool has columns.
    void moveIndex(Data::Cell pools);
    virtual void setVisible(bool isShown);
    /// The saved state may have changed since the tile was drawn: it shows what has changed.
    virtual void reloadStatus() {}

    Data::Cell slot() const { return shown; }
    /// Of the slot, within the scroller's layer.
    platform::Point position() const { return place; }

protected:
    /// The tile shows another slot now, and should redraw.
    virtual void movedIndex() {}

    Scroller& engine;
    std::vector<platform::Object> images;

private:
    Data::Cell home;
    Data::Cell shown;
    platform::Point place;
};

} // namespace Commons
