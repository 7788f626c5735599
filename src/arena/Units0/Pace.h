#pragma once

#include "shell/Services.h"

namespace Units0 {

/// The arena gives a speed as the time to cross the map's width. This is it in units a millisecond.
inline double speedToCross(platform::Millis time) {
    return shell::meta().pos.map.width / time.count();
}

inline double slowSpeed() {
    return speedToCross(5000ms);
}

inline double fastSpeed() {
    return speedToCross(2000ms);
}

/// One frame's share of a change between slow and fast that takes `time`.
inline double speedChange(platform::Millis dt, platform::Millis time) {
    return dt / time * (fastSpeed() - slowSpeed());
}

} // namespace Units0
