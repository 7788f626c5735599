#pragma once

#include "battle/GameUIs/Tile.h"
#include "battle/Games/MapManager.h"

#include <string_view>
#include <vector>

namespace Games {

/// A fine grid of covered tiles over the arena, whose cells a text file switches on and off.
class TileManager {
public:
    explicit TileManager(platform::Group layer);

    /// Applies the first grid file. Without it every cell stays as it is.
    void startPlay() const;
    /// One line for each row from the top, with the values between commas. A field that is no number is
    /// skipped, values beyond the grid are ignored, and cells that get no value stay as they are.
    void applyGrid(std::string_view text) const;

    /// For cells beyond the grid too.
    platform::Box getPosOfTile(Data::Cell cell) const;
    Data::Cell getTileFromPos(platform::Point point) const { return grid.cellAt(point - centre); }
    /// The cell under the point and its neighbours, as far as they are in the grid.
    CellRange getCollideTiles(platform::Point point) const;
    bool isInMap(Data::Cell cell) const;

private:
    Data::Grid grid;
    platform::Point centre;
    std::vector<GameUIs::Tile> tiles; ///< Column by column.
};

} // namespace Games
