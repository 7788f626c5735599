#pragma once

#include "platform/Node.h"

#include <memory>
#include <vector>

namespace platform {

/// One object as it is to be drawn. It holds all that decides its pixels, so equal lists give equal frames.
struct DrawItem {
    NodeId node;
    NodeKind kind = NodeKind::rect;
    Transform transform; ///< From a space whose origin is the object's centre to the screen.
    Size size;
    double alpha = 1;
    Color fill;
    Color stroke;
    double strokeWidth = 0;
    double cornerRadius = 0;
    const Picture* picture = nullptr;
    Region region;
    double brightness = 0;
    double pixelBlock = 1; ///< The side of a pixelated block, in the object's own units.
    std::shared_ptr<const TextLayout> text;

    bool operator==(const DrawItem&) const = default;

    Box bounds() const { return transform.bounds({0, 0, size.width, size.height}); }
};

using DrawList = std::vector<DrawItem>;

/// Refills `list`, back to front, with every object that is visible at an alpha above 0.
void flatten(const Node& root, Millis now, DrawList& list);

} // namespace platform
