#pragma once

#include "shell/Commons/Selection.h"
#include "shell/Data/LayoutBox.h"

#include <span>

namespace Homes {

/// The last of the boxes that holds the point, edges included. They count from 1; `Selection::none` is a miss.
inline int lastBoxUnder(std::span<const Data::LayoutBox> boxes, platform::Point point) {
    for (int number = static_cast<int>(boxes.size()); number >= 1; --number) {
        const Data::LayoutBox& box = boxes[number - 1];
        if (std::abs(point.x - box.x) <= box.width / 2 && std::abs(point.y - box.y) <= box.height / 2) {
            return number;
        }
    }
    return Commons::Selection::none;
}

} // namespace Homes
