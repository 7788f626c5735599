#pragma once

namespace arena {

// Sheets of variants, from which an effect picks one at random.
inline constexpr int shardFrames = 12;
inline constexpr int dustFrames = 12;
inline constexpr int speckFrames = 8;

/// Registers the sheets of the creatures, the dressed figure, the hazards and their effects.
void addSheets();

} // namespace arena
