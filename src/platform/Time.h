#pragma once

#include <chrono>

// Times are written as `500ms` throughout the game.
using namespace std::chrono_literals; // NOLINT(google-global-names-in-headers)

namespace platform {

/// A span of game time, or a reading of the game clock.
using Millis = std::chrono::duration<double, std::milli>;

/// Rounding errors add up over many frames; moments this close count as the same.
inline constexpr Millis timeTolerance{1e-4};

inline constexpr Millis framePeriod{1000.0 / 60};

} // namespace platform
