#pragma once

#include "battle/Units/Tile.h"
#include "shell/Commons/RingEnds.h"

#include <functional>
#include <memory>
#include <vector>

namespace Games {

/// Draws the blocks near the camera with a fixed number of tiles. When the camera moves on by a cell, the
/// column or row that it leaves behind jumps ahead of it.
class TileRing {
public:
    using MakeTile = std::function<std::unique_ptr<Units::Tile>(const MapManager& engine, Data::Cell slot)>;

    template <class Kind> static std::unique_ptr<Units::Tile> make(const MapManager& engine, Data::Cell slot) {
        return std::make_unique<Kind>(engine, slot);
    }

    TileRing(const MapManager& engine, const Data::Grid& grid, const MakeTile& makeTile);

    /// Puts the middle slot on the cell `middle`, for a camera that stands at `cameraStep`.
    void startPlay(Data::Cell middle, Data::Cell cameraStep);
    void follow(Data::Cell cameraStep);

private:
    void moveTileX(int column, int way) const;
    void moveTileY(int row, int way) const;
    Units::Tile& at(int column, int row) const { return *tiles[(column - 1) * grid.rows + row - 1]; }

    Data::Grid grid;
    std::vector<std::unique_ptr<Units::Tile>> tiles; ///< Column by column.
    Commons::RingEnds columnEnds{grid.columns};
    Commons::RingEnds rowEnds{grid.rows};
    Data::Cell step;
};

} // namespace Games
