#pragma once

#include "platform/Sheet.h"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace backend {

/// In the byte order of SDL's RGBA32. The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    auto operator<=>(const Pixel&) const = default;
};

/// Pixels in main memory, and the few things that are done to them on their way into a texture.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
    explicit Bitmap(SDL_Surface& surface);

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// A copy of a region in which each pixel is the mean of a square of `factor` by `factor`.
    Bitmap reduced(const platform::Region& region, int factor) const;
    /// Gives clear pixels a neighbour's colour, so that smooth scaling draws no dark fringe.
    void bleedEdges();
    /// Leaves only the shape, in white.
    void whiten();
};

} // namespace backend
