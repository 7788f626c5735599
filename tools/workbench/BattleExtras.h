#pragma once

namespace workbench {

// Both start in a real battle, which leads to the real hub and back.
void startMines();
void startFixedMobs();

/// The real arena and pad, with no battle around them.
void startEarlyUnits();

} // namespace workbench
