#pragma once

#include "arena/Units0/Chance.h"

namespace Units0 {

/// Times the phases of a special move, in frame time.
class PhaseTimer {
public:
    explicit PhaseTimer(platform::Millis length = {}) : timegap(length) {}

    /// Whether the phase has ended. The overshoot counts towards the next.
    bool advance(platform::Millis dt) {
        timesum += dt;
        if (timesum < timegap) {
            return false;
        }
        timesum -= timegap;
        return true;
    }

    void setLength(platform::Millis length) { timegap = length; }

    /// Starts a phase to which nothing carries over.
    void restart(platform::Millis length) {
        timegap = length;
        timesum = {};
    }

    /// Keeps mobs of one kind from acting in step.
    void startPartWay(platform::Millis least) { timesum = randomTime(least, timegap); }

    /// From 0 to 1.
    double progress() const { return timesum / timegap; }

private:
    platform::Millis timegap;
    platform::Millis timesum{};
};

} // namespace Units0
