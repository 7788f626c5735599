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

    LayoutBox boxAround(platform::Point middle) const {
        return {middle.x, middle.y, columns * cell.width, rows * cell.height};
    }
};

} // namespace Data
