#pragma once

#include "shell/Data/LayoutBox.h"

#include <bitset>

namespace Games {

/// Which cells of the arena hold a block. The free cells always hang together through shared sides.
class BlockMap {
public:
    static constexpr int columns = 19;
    static constexpr int rows = 13;
    static constexpr Data::Cell centre{10, 7};

    /// Tries that many random cells; a block that would cut the arena apart is left out.
    static BlockMap scatter(int attempts);

    static bool isInMap(Data::Cell cell) { return cell.i >= 1 && cell.i <= columns && cell.j >= 1 && cell.j <= rows; }
    /// In the diamond around the character's start, where no block and no mob is placed.
    static bool isCenter(Data::Cell cell);

    bool isBlock(Data::Cell cell) const { return isInMap(cell) && blocks[bitOf(cell)]; }
    /// Refuses a block that would cut the arena apart.
    bool addBlock(Data::Cell cell);

    /// A free cell outside the centre diamond.
    Data::Cell getRandomPos() const;

private:
    using Cells = std::bitset<std::size_t{columns} * rows>;

    static std::size_t bitOf(Data::Cell cell) { return (cell.i - 1) * rows + cell.j - 1; }
    static bool isConnected(Cells walls);

    Cells blocks;
};

} // namespace Games
