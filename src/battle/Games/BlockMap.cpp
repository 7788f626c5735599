#include "battle/Games/BlockMap.h"

#include "battle/Games/Draws.h"
#include "platform/Platform.h"

#include <vector>

namespace Games {

using Data::Cell;

BlockMap BlockMap::scatter(int attempts) {
    BlockMap map;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        map.addBlock(map.getRandomPos());
    }
    return map;
}

bool BlockMap::isCenter(Cell cell) {
    constexpr int clearSteps = 4;
    return std::abs(cell.i - centre.i) + std::abs(cell.j - centre.j) <= clearSteps;
}

bool BlockMap::addBlock(Cell cell) {
    const Cells withBlock = Cells(blocks).set(bitOf(cell));
    if (!isConnected(withBlock)) {
        return false;
    }
    blocks = withBlock;
    return true;
}

Cell BlockMap::getRandomPos() const {
    // The level table is checked to leave room, so a cell comes up unless that check is wrong.
    return drawUntil(
        [] {
            return Cell{platform::random(1, columns), platform::random(1, rows)};
        },
        [this](Cell cell) { return !isBlock(cell) && !isCenter(cell); },
        "the map table leaves no free cell outside the centre for a block or a mob");
}

/// Floods the arena from its centre, and sees whether any cell stays dry.
bool BlockMap::isConnected(Cells walls) {
    std::vector<Cell> nextPos{centre};
    while (!nextPos.empty()) {
        const auto [i, j] = nextPos.back();
        nextPos.pop_back();
        if (isInMap({i, j}) && !walls[bitOf({i, j})]) {
            walls.set(bitOf({i, j}));
            nextPos.insert(nextPos.end(), {{i + 1, j}, {i, j + 1}, {i - 1, j}, {i, j - 1}});
        }
    }
    return walls.all();
}

} // namespace Games
