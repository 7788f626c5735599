#pragma once

#include "platform/Owned.h"
#include "platform/Platform.h"

namespace Commons {

/// The large 3, 2, 1 with which a timer warns that the time is nearly up.
class Warning {
public:
    /// A digit stands this long before it shrinks away.
    static constexpr platform::Millis holdTime = 30ms;

    Warning(platform::Point centre, double size);

    /// Hidden, with every digit still to come.
    void reset();
    /// 0 once all have been shown.
    int nextDigit() const { return digit; }
    void showNext();

private:
    static constexpr int firstDigit = 3;

    platform::Owned<platform::Sprite> image;
    double size;
    int digit = firstDigit;
};

} // namespace Commons
