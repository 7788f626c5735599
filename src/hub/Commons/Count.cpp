/*
 * Moves a number to its goal by one step at once and the rest on a timer, which each step sets
 * anew until the goal is met. set() and countTo() first stop a running count, so two never
 * overlap.
 */
#include "hub/Commons/Count.h"

#include <algorithm>

namespace Commons {

void Count::set(int number) {
    stop();
    count = goal = number;
    onShow(count);
}

void Count::countTo(int number) {
    constexpr int mostSteps = 10;
    stop();
    goal = number;
    if (count != goal) {
        // Integer division rounded up: a distance of 23 gives steps of 3, seven whole ones and a
        // last of 2.
        addCount((std::abs(goal - count) + mostSteps - 1) / mostSteps);
    }
}

void Count::addCount(int gap) {
    onStep();
    count += std::clamp(goal - count, -gap, gap);
    onShow(count);
    if (count != goal) {
        nextStep = platform::timer(60ms).then(*this, [this, gap] { addCount(gap); });
    }
}

} // namespace Commons
