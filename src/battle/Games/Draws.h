#pragma once

#include "platform/ResourceError.h"

#include <string_view>

namespace Games {

/// Draws until a value is accepted. A draw that keeps failing means that a table leaves no room for what it
/// asks, so it ends the program with `fault` as its last line instead of spinning for ever.
template <class Draw, class Accept> auto drawUntil(Draw draw, Accept accept, std::string_view fault) {
    // Even with a single acceptable value among the arena's 247 cells, a run of this many misses has a
    // chance below one in 10^17.
    constexpr int attempts = 10'000;

    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (auto value = draw(); accept(value)) {
            return value;
        }
    }
    throw platform::ResourceError(std::string(fault));
}

} // namespace Games
