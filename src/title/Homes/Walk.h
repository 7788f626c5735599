#pragma once

#include "shell/Data/LayoutBox.h"

#include <vector>

namespace Homes {

/// Each is a quarter turn clockwise from the one before.
enum class Heading { right = 1, down, left, up };

struct Print {
    platform::Point point;
    Heading heading;
};

/// A random way over `frame`, in steps of `stride`. It comes in at one edge and goes straight on for a while;
/// if it is still in view then, it turns to one side and leaves.
std::vector<Print> planWalk(const Data::LayoutBox& frame, double stride);

} // namespace Homes
