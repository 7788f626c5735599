/*
 * Holds the target on which a touch began until the touch ends, is broken off or moves elsewhere.
 */
#include "shell/Commons/Selection.h"

#include <utility>

namespace Commons {

using platform::TouchPhase;

int Selection::follow(TouchPhase phase, int target) {
    const int held = selected;
    if (phase == TouchPhase::began) {
        selected = target;
        if (target != none && onChange) {
            onChange(target, true);
        }
    } else if (phase != TouchPhase::moved || target != held) {
        drop();
    }
    // `held` was read before the drop, so it can still be returned; an end off all targets gives
    // `none`.
    return phase == TouchPhase::ended && target == held ? held : none;
}

void Selection::drop() {
    if (const int held = std::exchange(selected, none); held != none && onChange) {
        onChange(held, false);
    }
}

} // namespace Commons
