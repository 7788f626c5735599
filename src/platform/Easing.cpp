#include "platform/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::ease {

using std::numbers::pi;

double linear(double time) {
    return time;
}

double quad(double time) {
    return time * time;
}

double cubic(double time) {
    return quad(time) * time;
}

double quart(double time) {
    return cubic(time) * time;
}

double quint(double time) {
    return quart(time) * time;
}

double sine(double time) {
    return 1 - std::cos(time * pi / 2);
}

double expo(double time) {
    return time <= 0 ? 0 : std::exp2(10 * (time - 1));
}

double back(double time) {
    constexpr double pull = 1.70158; // Draws back by a tenth of the way.
    return quad(time) * ((pull + 1) * time - pull);
}

double elastic(double time) {
    constexpr double period = 0.3;
    return expo(time) * std::cos((time - 1) * 2 * pi / period);
}

double bounce(double time) {
    // A dropped ball, run backwards: after the fall each hop lasts half as long as the one before.
    constexpr double fallsInAll = 2.75;
    double clock = (1 - time) * fallsInAll;
    if (clock < 1) {
        return 1 - quad(clock);
    }
    clock -= 1;
    double hop = 1;
    for (; clock > hop && hop > 0.25; hop /= 2) {
        clock -= hop;
    }
    return clock * (hop - clock);
}

} // namespace platform::ease
