/*
 * Plain values for input: a touch has a phase, a point and a finger number, a key its name and
 * phase.
 */
#pragma once

#include "platform/Geometry.h"

#include <string>

namespace platform {

enum class TouchPhase { began, moved, ended, canceled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Point point;
    int finger = 0;
};

enum class KeyPhase { down, up };

struct Key {
    std::string name; ///< In lower case: "q", "escape".
    KeyPhase phase = KeyPhase::down;
};

} // namespace platform
