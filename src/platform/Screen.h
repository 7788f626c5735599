#pragma once

#include "platform/Geometry.h"

namespace platform {

/// The side of the square content area, which is centred on the screen and scaled to fit it.
inline constexpr double contentSize = 640;

/// The screen, measured in content units.
struct Screen {
    Size actual;
    Size safe; ///< The centred part that is free of notches and system bars.

    /// The game is laid out for landscape, so a portrait screen shows a 4:3 picture between bars.
    static Screen fromPixels(Size whole, Size safePart);

    Box box() const { return {contentSize / 2, contentSize / 2, actual.width, actual.height}; }
};

} // namespace platform
