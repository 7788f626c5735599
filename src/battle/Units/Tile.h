#pragma once

#include "platform/Platform.h"
#include "shell/Data/LayoutBox.h"

namespace Games {
class MapManager;
}

namespace Units {

/// One slot of the ring that draws the arena's blocks. It shows one cell at a time.
class Tile {
public:
    Tile(const Games::MapManager& engine, Data::Cell slot);
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;
    virtual ~Tile() = default;

    /// Shows the cell that lies this far from the slot.
    void setIndex(int columns, int rows);
    /// Moves on by whole ring widths and heights.
    void moveIndex(int ringsAcross, int ringsDown);

protected:
    enum class Status { outside = -1, free, block };

    Status status() const;
    /// The tile has moved to another cell.
    virtual void updateImages();

    const Games::MapManager& engine;
    Data::Cell cell;
    platform::Sprite image;

private:
    Data::Cell slot;
};

} // namespace Units
