#pragma once

#include "platform/Time.h"

namespace Games {

/// Adds up frame time towards a goal. Unlike an animation, it stands while nobody advances it.
struct Stopwatch {
    platform::Millis timegap{}; ///< The goal.
    platform::Millis timesum{};

    void advance(platform::Millis dt) { timesum += dt; }
    void restart() { timesum = {}; }

    /// At most `span` is left.
    bool isWithin(platform::Millis span) const { return timegap - timesum <= span + platform::timeTolerance; }
    bool isDue() const { return isWithin({}); }
    bool isOverdue() const { return timesum > timegap + platform::timeTolerance; }

    /// Advances, and starts over with true when that reaches the goal.
    bool lap(platform::Millis dt) {
        advance(dt);
        if (!isDue()) {
            return false;
        }
        restart();
        return true;
    }
};

} // namespace Games
