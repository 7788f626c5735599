#pragma once

#include "platform/Platform.h"

namespace Maps {

/// An entrant's figure: a body in one of the skins, and a pair of eyes. Like a handle, it is copied freely.
class Attendant {
public:
    Attendant(platform::Point at, double size, int skin, platform::Group group = {}, double alpha = 1);

    void moveUnit(platform::Point to, platform::Millis time, platform::Easing easing) const;
    void scaleUnit(double size, platform::Millis time) const;
    void alphaUnit(platform::Millis time, double alpha) const;
    void clearSelf() const { figure.remove(); }

private:
    platform::Group figure;
};

} // namespace Maps
