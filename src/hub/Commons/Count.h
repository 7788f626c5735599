#pragma once

#include "platform/Platform.h"

#include <functional>

namespace Commons {

/// A shown number that counts its way to a new value, in at most ten steps of one size.
class Count : public platform::Owner {
public:
    /// `onShow` gets each number to show, and `onStep` hears of each step of a count.
    Count(std::function<void(int)> onShow, std::function<void()> onStep)
        : onShow(std::move(onShow)), onStep(std::move(onStep)) {}

    /// At once.
    void set(int number);
    /// From the number shown. The first step is taken at once.
    void countTo(int number);
    void stop() const { nextStep.cancel(); }

    int shown() const { return count; }
    int target() const { return goal; }

private:
    void addCount(int gap);

    std::function<void(int)> onShow;
    std::function<void()> onStep;
    platform::Animation nextStep;
    int count = 0;
    int goal = 0;
};

} // namespace Commons
