#pragma once

#include "shell/Services.h"

/// The measures that the hub's pieces share. The safe area is five columns wide: the missions, three for the
/// stall, and the items.
namespace MapUIs::layout {

inline constexpr double columnHeight = 300;

inline double columnWidth() {
    return shell::meta().maps.tile.cell.width;
}

inline double stallWidth() {
    return 3 * columnWidth();
}

/// The size of an icon, and of the number beside it.
inline double icon() {
    return std::ceil(2 * shell::meta().unitSize);
}

/// The height of a plate or a mission.
inline double row() {
    return std::ceil(2 * shell::meta().tileSize);
}

} // namespace MapUIs::layout
