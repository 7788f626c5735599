#pragma once

#include "platform/Screen.h"

#include <algorithm>

namespace backend {

/// Where the screen's content lies within an output of any size: centred, as large as fits, between bars.
class Viewport {
public:
    Viewport(const platform::Screen& screen, platform::Size output)
        : content(screen.box()), middle{output.width / 2, output.height / 2},
          pixelsPerUnit(std::min(output.width / content.width, output.height / content.height)) {}

    /// From content units to the output's pixels.
    platform::Transform transform() const {
        return {middle - content.centre() * pixelsPerUnit, pixelsPerUnit, pixelsPerUnit, 0};
    }

    platform::Box pixels() const { return transform().bounds(content); }

    /// A point beyond the content gives the nearest on its edge.
    platform::Point toContent(platform::Point pixel) const {
        const platform::Point point = transform().invert(pixel);
        return {std::clamp(point.x, content.left(), content.right()),
                std::clamp(point.y, content.top(), content.bottom())};
    }

private:
    platform::Box content;
    platform::Point middle;
    double pixelsPerUnit;
};

} // namespace backend
