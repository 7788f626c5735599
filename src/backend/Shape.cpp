/*
 * Draws a rounded rectangle on the CPU, pixel by pixel. For each pixel it measures how much lies
 * within the outer edge and within the stroke's inner edge, then blends fill and stroke by those
 * shares; what neither covers lowers the alpha. With an image, the fill is a sample of it, tinted
 * by the fill colour.
 */
#include "backend/Shape.h"

#include <algorithm>
#include <cmath>

namespace backend {

using platform::Point;

namespace {

std::uint8_t toByte(double level) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0, 255.0)));
}

/// `a` and `b` side by side in one pixel, each covering its share of it.
Pixel mixed(Pixel a, double shareOfA, Pixel b, double shareOfB) {
    // Colours are weighted by alpha, so that a clear pixel lends none: opaque red beside a clear
    // pixel, half each, stays full red with alpha 128.
    const double weightA = a.alpha * shareOfA;
    const double weightB = b.alpha * shareOfB;
    const double alpha = weightA + weightB;
    if (alpha <= 0) {
        return {a.red, a.green, a.blue, 0};
    }
    const auto part = [&](std::uint8_t Pixel::*channel) {
        return toByte((a.*channel * weightA + b.*channel * weightB) / alpha);
    };
    return {part(&Pixel::red), part(&Pixel::green), part(&Pixel::blue), toByte(alpha)};
}

/// `place` runs from 0 to 1 across the image.
Pixel sample(const Bitmap& image, Point place, Pixel tint) {
    // Texel centres lie at half positions. With a width of 4, place 0.5 gives 1.5, an even mix of
    // texels 1 and 2; beyond an edge, the edge texel repeats.
    const double x = std::clamp(place.x * image.width - 0.5, 0.0, image.width - 1.0);
    const double y = std::clamp(place.y * image.height - 0.5, 0.0, image.height - 1.0);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const auto inRow = [&](int row) {
        return mixed(image.at(left, row), left + 1 - x, image.at(std::min(left + 1, image.width - 1), row), x - left);
    };
    const Pixel texel = mixed(inRow(top), top + 1 - y, inRow(std::min(top + 1, image.height - 1)), y - top);
    const auto part = [&](std::uint8_t Pixel::*channel) { return toByte(texel.*channel * (tint.*channel / 255.0)); };
    return {part(&Pixel::red), part(&Pixel::green), part(&Pixel::blue), part(&Pixel::alpha)};
}

/// How much of the pixel at `point`, measured from the centre, lies within a rounded rectangle.
double coverage(Point point, Point half, double radius) {
    // For half 10 by 10, radius 4 and the point (10, 0), corner is (4, -6), so outside is 4 and
    // the coverage 0.5. At 9.5 it is 1, at 10.5 it is 0.
    const Point corner{std::abs(point.x) - half.x + radius, std::abs(point.y) - half.y + radius};
    const double outside = corner.x > 0 && corner.y > 0 ? corner.length() : std::max(corner.x, corner.y);
    return std::clamp(0.5 - (outside - radius), 0.0, 1.0);
}

} // namespace

Pixel toPixel(platform::Color color) {
    return {toByte(255 * color.red), toByte(255 * color.green), toByte(255 * color.blue), toByte(255 * color.alpha)};
}

Bitmap rasterise(const Shape& shape) {
    Bitmap bitmap(shape.width + 2 * shape.margin, shape.height + 2 * shape.margin);
    const Point outer{shape.width / 2.0, shape.height / 2.0};
    const Point inner = outer - Point{shape.strokeWidth, shape.strokeWidth};
    // A stroke wider than the radius leaves the fill with square corners.
    const double innerRadius = std::max(0.0, shape.radius - shape.strokeWidth);

    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Point point{x + 0.5 - bitmap.width / 2.0, y + 0.5 - bitmap.height / 2.0};
            const double inShape = coverage(point, outer, shape.radius);
            const double inFill = std::min(inShape, coverage(point, inner, innerRadius));
            const Pixel fill =
                shape.image
                    ? sample(*shape.image, {point.x / shape.width + 0.5, point.y / shape.height + 0.5}, shape.fill)
                    : shape.fill;
            // The stroke takes the rest of the shape's share: with inShape 1 and inFill 0.3 it
            // gets 0.7.
            bitmap.at(x, y) = inFill == 1 ? fill : mixed(fill, inFill, shape.stroke, inShape - inFill);
        }
    }
    return bitmap;
}

} // namespace backend
