#pragma once

#include "platform/Geometry.h"

#include <optional>

namespace Units0 {

/// What the player's finger asks for. It gives a heading, a place to go to, or neither.
class Steering {
public:
    virtual ~Steering() = default;

    /// First thing in each frame of play.
    virtual void update() = 0;

    virtual std::optional<double> getUnitArrow() const = 0;
    virtual std::optional<platform::Point> getTarget() const { return std::nullopt; }
};

} // namespace Units0
