#pragma once

#include "platform/Platform.h"

namespace MapUIs {

/// A point with whole coordinates between two corners, edges included.
inline platform::Point randomPoint(platform::Point topLeft, platform::Point bottomRight) {
    const auto between = [](double lowest, double highest) -> double {
        return platform::random(static_cast<int>(std::ceil(lowest)), static_cast<int>(std::floor(highest)));
    };
    return {between(topLeft.x, bottomRight.x), between(topLeft.y, bottomRight.y)};
}

} // namespace MapUIs
