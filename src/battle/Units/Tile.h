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
    using Make = std::unique_ptr<Tile> (*)(const Games::MapManager& engine, Data::Cell slot);

    template <class Kind> static std::unique_ptr<Tile> make(const Games::MapManager& engine, Data::Cell slot) {
        return std::make_unique<Kind>(engine, slot);
    }

    Tile(const Games::MapManager& engine, Data::Cell slot);
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;
    virtual ~Tile() = default;

    /// Shows the cell that lies this far from the slot.
    void setIndex(Data::Cell offset);
    /// Moves on by whole ring widths and heights.
    void moveIndex(Data::Cell rings);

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
