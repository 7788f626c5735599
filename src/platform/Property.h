#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// The numbers of a display object that can be animated.
enum class Property : std::uint8_t {
    x,
    y,
    xScale,
    yScale,
    rotation,
    alpha,
    width,
    height,
    brightness,
    pixelCell,
    pixelScale,
};

inline constexpr std::size_t propertyCount = static_cast<std::size_t>(Property::pixelScale) + 1;

/// Names a node of the display tree. It never comes to name another once that node is removed.
struct NodeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< No node has generation 0.

    bool operator==(const NodeId&) const = default;
};

/// Counts up from 1 in the order of creation.
using AnimationId = std::uint64_t;

} // namespace platform
