#pragma once

#include "backend/Bitmap.h"
#include "platform/Color.h"

namespace backend {

/// A rectangle with round corners and a stroke, measured in pixels.
struct Shape {
    int width = 0; ///< To the stroke's outer edge.
    int height = 0;
    double radius = 0; ///< Of that edge.
    double strokeWidth = 0;
    Pixel fill;
    Pixel stroke;
    const Bitmap* image = nullptr; ///< Stretched over the fill.
    int margin = 0;                ///< Clear pixels all round, which give a turned shape smooth edges.

    auto operator<=>(const Shape&) const = default;
};

Pixel toPixel(platform::Color color);

/// Draws the shape with anti-aliased edges.
Bitmap rasterise(const Shape& shape);

} // namespace backend
