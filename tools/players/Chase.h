#pragma once

#include "drive/Look.h"

#include <optional>

namespace players {

/// Where to put the finger in an arena battle: on the nearest mob that still moves, or on the corner of a block that
/// is in the way. Nothing when there is no rider or no such mob to be seen.
std::optional<platform::Point> chase(const drive::Look& look);

} // namespace players
