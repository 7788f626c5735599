/*
 * Keeps a fixed set of tiles around the camera by shifting their indices instead of making new
 * ones. startPlay gives them one common offset and remembers the camera's step; follow compares
 * the new step with it and moves whole columns and rows. startPlay must come first, as the
 * differences count from there.
 */
#include "battle/Games/TileRing.h"

namespace Games {

using Data::Cell;

TileRing::TileRing(const MapManager& engine, const Data::Grid& grid, const MakeTile& makeTile) : grid(grid) {
    for (int column = 1; column <= grid.columns; ++column) {
        for (int row = 1; row <= grid.rows; ++row) {
            tiles.push_back(makeTile(engine, {column, row}));
        }
    }
}

void TileRing::startPlay(Cell middle, Cell cameraStep) {
    // Fresh ends forget the jumps of an earlier battle, as the tiles are set back too.
    columnEnds = Commons::RingEnds(grid.columns);
    rowEnds = Commons::RingEnds(grid.rows);
    step = cameraStep;
    for (const auto& tile : tiles) {
        // With middle cell 10 and centre slot 7, the offset is 3 for each tile.
        tile->setIndex(middle.i - grid.centre.i, middle.j - grid.centre.j);
    }
}

void TileRing::follow(Cell cameraStep) {
    // The layer moves against the view: when it goes left, cells further right come into sight.
    columnEnds.advance(step.i - cameraStep.i, [this](int column, int way) { moveTileX(column, way); });
    rowEnds.advance(step.j - cameraStep.j, [this](int row, int way) { moveTileY(row, way); });
    // Stored last, since both advances measure from the old step.
    step = cameraStep;
}

void TileRing::moveTileX(int column, int way) const {
    for (int row = 1; row <= grid.rows; ++row) {
        at(column, row).moveIndex(way, 0);
    }
}

void TileRing::moveTileY(int row, int way) const {
    for (int column = 1; column <= grid.columns; ++column) {
        at(column, row).moveIndex(0, way);
    }
}

} // namespace Games
