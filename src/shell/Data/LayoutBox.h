#pragma once

#include "platform/Geometry.h"

namespace Data {

/// A place on the screen, by its centre and size.
using LayoutBox = platform::Box;

/// A cell of a grid, numbered from 1. Cells beyond the grid have numbers too, 0 and below included.
struct Cell {
    int i = 0; ///< The column.
    int j = 0; ///< The row.

    bool operator==(const Cell&) const = default;
};

/// Equal cells in rows and columns, one of which counts as the centre.
struct Grid {
    int columns = 0;
    int rows = 0;
    Cell centre;
    platform::Size cell;

    /// From the centre cell's middle to that of `other`.
    platform::Point offsetOf(Cell other) const {
        return {(other.i - centre.i) * cell.width, (other.j - centre.j) * cell.height};
    }

    /// The other way round. A point on a border belongs to the cell right of it or below it.
    Cell cellAt(platform::Point offset) const {
        return {static_cast<int>(std::floor(offset.x / cell.width + 0.5)) + centre.i,
                static_cast<int>(std::floor(offset.y / cell.height + 0.5)) + centre.j};
    }

    LayoutBox boxAround(platform::Point middle) const {
        return {middle.x, middle.y, columns * cell.width, rows * cell.height};
    }
};

} // namespace Data
