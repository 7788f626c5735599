/*
 * Builds a grid of tiles from the screen's measures and sets their status from comma-separated
 * text. The constructor fixes the order of the tiles, and applyGrid relies on it to find a cell's
 * tile. Conversions between points and cells work beyond the grid, so a cell must pass isInMap
 * before it is used as an index.
 */
#include "battle/Games/TileManager.h"

#include "shell/Services.h"

#include <algorithm>

namespace Games {

using namespace platform;
using Data::Cell;

TileManager::TileManager(Group layer) : grid(shell::meta().tiles.tile), centre(shell::meta().tiles.map.centre()) {
    for (int i = 1; i <= grid.columns; ++i) {
        for (int j = 1; j <= grid.rows; ++j) {
            tiles.emplace_back(layer, getPosOfTile({i, j}));
        }
    }
}

void TileManager::startPlay() const {
    constexpr int mapid = 1;
    try {
        applyGrid(host().resources.readFile("Res/Tiles/" + std::to_string(mapid) + ".txt"));
    } catch (const ResourceError& error) {
        host().log.write(error.what());
    }
}

void TileManager::applyGrid(std::string_view text) const {
    for (int row = 1; !text.empty(); ++row) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its newline, so the cut is limited to what is left. An empty line
        // still uses up a row.
        text.remove_prefix(std::min(line.size() + 1, text.size()));

        int column = 0;
        for (const std::string& field : Data::splitFields(line, ',')) {
            // The column moves on only for a number: "1,x,0" fills columns 1 and 2.
            if (const std::optional<double> value = Data::parseNumber(field); value && isInMap({++column, row})) {
                // With 10 rows, column 2 and row 3 give index 12.
                tiles[(column - 1) * grid.rows + row - 1].setStatus(*value);
            }
        }
    }
}

Box TileManager::getPosOfTile(Cell cell) const {
    const Point at = centre + grid.offsetOf(cell);
    return {at.x, at.y, grid.cell.width, grid.cell.height};
}

CellRange TileManager::getCollideTiles(Point point) const {
    const auto [i, j] = getTileFromPos(point);
    return CellRange{{i - 1, j - 1}, {i + 1, j + 1}}.within(grid);
}

bool TileManager::isInMap(Cell cell) const {
    return cell.i >= 1 && cell.i <= grid.columns && cell.j >= 1 && cell.j <= grid.rows;
}

} // namespace Games
