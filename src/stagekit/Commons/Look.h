#pragma once

#include "hub/Commons/Palette.h"
#include "platform/Platform.h"

// What the stage design's widgets have in common to the eye and the finger.
namespace Commons {

/// Whether a point is inside a box or on its edge.
bool isOn(const platform::Box& box, platform::Point point);

/// A dark, outlined plate for a number.
platform::Rect newPlate(platform::Group layer, const platform::Box& box, double cornerRadius);

} // namespace Commons
