#pragma once

#include "platform/Platform.h"

#include <optional>

namespace Games {

/// The floating pad. It appears under a finger, and steers once the finger has left a small dead zone.
class Pad {
public:
    Pad();

    /// Moves the pad's centre, without showing it there yet.
    void setCentre(platform::Point point) { centre = point; }
    /// The finger has moved. Back inside the dead zone, it keeps the heading that it had.
    void checkArrow(platform::Point finger);
    /// Stops steering and hides the pad.
    void release();
    /// Steering goes on while the pad is hidden.
    void setDpadVisible(bool isShown) const;

    /// The heading in radians, while the pad steers.
    std::optional<double> getTouch() const { return arrow; }

private:
    double deadZone;
    platform::Point centre;
    platform::Sprite dpad;
    platform::Sprite cursor;
    std::optional<double> arrow;
};

} // namespace Games
