#pragma once

#include "shell/Commons/RingEnds.h"
#include "shell/Data/LayoutBox.h"

#include <memory>
#include <vector>

namespace Commons {

/// A fixed grid of tiles that stands for a larger one on a moving layer. Each time the layer moves on by a whole
/// cell, the column or row that has fallen out jumps to the other end.
///
/// A tile takes `setIndex`, with its offset from its own place in the pool, and `moveIndex`, with a jump in pools.
template <class Tile> class TilePool {
public:
    explicit TilePool(const Data::Grid& grid) : grid(grid) {}

    /// `makeTile` gets each place of the pool.
    template <class MakeTile> void fill(MakeTile makeTile) {
        for (int i = 1; i <= grid.columns; ++i) {
            for (int j = 1; j <= grid.rows; ++j) {
                all.push_back(makeTile(Data::Cell{i, j}));
            }
        }
    }

    /// Puts the pool's centre on the cell `middle`. `layerStep` is the layer's position in whole cells.
    void startAt(Data::Cell middle, Data::Cell layerStep) {
        columnEnds = RingEnds(grid.columns);
        rowEnds = RingEnds(grid.rows);
        step = layerStep;
        for (const auto& tile : all) {
            tile->setIndex({middle.i - grid.centre.i, middle.j - grid.centre.j});
        }
    }

    /// The layer moves against the view: when it goes left, cells further right come into sight.
    void follow(Data::Cell layerStep) {
        columnEnds.advance(step.i - layerStep.i, [this](int column, int way) { moveTileX(column, way); });
        rowEnds.advance(step.j - layerStep.j, [this](int row, int way) { moveTileY(row, way); });
        step = layerStep;
    }

    const std::vector<std::unique_ptr<Tile>>& tiles() const { return all; }

private:
    void moveTileX(int column, int way) const {
        for (int row = 1; row <= grid.rows; ++row) {
            at(column, row).moveIndex({way, 0});
        }
    }

    void moveTileY(int row, int way) const {
        for (int column = 1; column <= grid.columns; ++column) {
            at(column, row).moveIndex({0, way});
        }
    }

    Tile& at(int column, int row) const { return *all[(column - 1) * grid.rows + row - 1]; }

    Data::Grid grid;
    std::vector<std::unique_ptr<Tile>> all; ///< Column by column.
    RingEnds columnEnds{grid.columns};
    RingEnds rowEnds{grid.rows};
    Data::Cell step;
};

} // namespace Commons
