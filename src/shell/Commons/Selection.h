#pragma once

#include "platform/Events.h"

#include <functional>

namespace Commons {

/// Follows a touch over numbered targets. A target is pressed only by a touch that begins on it and ends
/// without having moved onto another.
class Selection {
public:
    static constexpr int none = -1;

    /// `onChange` hears of a target when a touch takes it (true) and when it is let go (false).
    explicit Selection(std::function<void(int index, bool isSelected)> onChange = {}) : onChange(std::move(onChange)) {}

    /// Takes one event with the target under it. Returns the target that it pressed, or `none`.
    int follow(platform::TouchPhase phase, int target);
    void drop();

    int index() const { return selected; }

private:
    std::function<void(int, bool)> onChange;
    int selected = none;
};

} // namespace Commons
