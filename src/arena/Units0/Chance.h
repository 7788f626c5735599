#pragma once

#include "platform/Platform.h"

namespace Units0 {

/// A whole degree from 1 to 360, in radians.
inline double randomHeading() {
    return platform::radians(platform::random(1, 360));
}

/// Whole milliseconds, both ends included.
inline platform::Millis randomTime(platform::Millis shortest, platform::Millis longest) {
    return platform::Millis(platform::random(static_cast<int>(shortest.count()), static_cast<int>(longest.count())));
}

/// A whole number within the bounds.
inline double randomWhole(double lowest, double highest) {
    return platform::random(static_cast<int>(std::ceil(lowest)), static_cast<int>(std::floor(highest)));
}

inline bool evenChance() {
    return platform::random(1, 2) == 1;
}

} // namespace Units0
