/*
 * Converts pixel sizes to content units, with the shown height as the measure that spans
 * `contentSize`.
 */
#include "platform/Screen.h"

#include <algorithm>

namespace platform {

Screen Screen::fromPixels(Size whole, Size safePart) {
    // A portrait screen of 1200 by 1600 pixels shows 900 of its height, which makes it 853.3 units
    // wide.
    const double shownHeight = whole.width < whole.height ? whole.width * 3 / 4 : whole.height;
    const auto units = [shownHeight](double pixels) { return pixels * contentSize / shownHeight; };
    return {.actual = {units(whole.width), contentSize},
            .safe = {units(std::min(safePart.width, whole.width)), units(std::min(safePart.height, shownHeight))}};
}

} // namespace platform
