/*
 * Copies SDL surfaces into plain RGBA pixels and reworks them: shrinking by whole factors,
 * colouring clear edge pixels and whitening. Shrinking returns a new bitmap, while the other two
 * change the pixels in place. Colour is treated as not multiplied by alpha.
 */
#include "backend/Bitmap.h"

#include "backend/Sdl.h"

#include <algorithm>
#include <array>

namespace backend {

namespace {

/// Weighted by alpha, so that clear pixels add no colour.
Pixel meanOf(const Bitmap& bitmap, const platform::Region& block) {
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    std::uint64_t alpha = 0;
    for (int y = block.top; y < block.top + block.height; ++y) {
        for (int x = block.left; x < block.left + block.width; ++x) {
            const Pixel pixel = bitmap.at(x, y);
            const std::uint64_t weight = pixel.alpha;
            red += pixel.red * weight;
            green += pixel.green * weight;
            blue += pixel.blue * weight;
            alpha += weight;
        }
    }
    // With nothing but clear pixels the weights add up to zero, which cannot be divided by.
    if (alpha == 0) {
        return {};
    }
    const auto share = [](std::uint64_t sum, std::uint64_t count) { return static_cast<std::uint8_t>(sum / count); };
    const auto area = static_cast<std::uint64_t>(block.width) * block.height;
    // One opaque red pixel among three clear ones gives red 255, not 63, and alpha 255 / 4 = 63.
    return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, area)};
}

} // namespace

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
    // Owns the converted surface until its pixels have been copied below.
    SurfacePointer converted;
    const SDL_Surface* source = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(
            checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "cannot convert a picture"));
        source = converted.get();
    }
    // Both formats are the same here; the call serves to copy row by row, as the surface's pitch
    // may be wider than a row of pixels.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, source->pixels, source->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data(), width * static_cast<int>(sizeof(Pixel)));
}

Bitmap Bitmap::reduced(const platform::Region& region, int factor) const {
    // Rounds up: 10 pixels by a factor of 4 give 3, the last averaged from the 2 left over. The
    // factor must be at least 1.
    Bitmap result((region.width + factor - 1) / factor, (region.height + factor - 1) / factor);
    for (int y = 0; y < result.height; ++y) {
        if (factor == 1) {
            std::copy_n(&at(region.left, region.top + y), region.width, &result.at(0, y));
            continue;
        }
        for (int x = 0; x < result.width; ++x) {
            result.at(x, y) = meanOf(*this, {region.left + x * factor, region.top + y * factor,
                                             std::min(factor, region.width - x * factor),
                                             std::min(factor, region.height - y * factor)});
        }
    }
    return result;
}

void Bitmap::bleedEdges() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel& pixel = at(x, y);
            if (pixel.alpha > 0) {
                continue;
            }
            const std::array neighbours{at(std::max(x - 1, 0), y), at(std::min(x + 1, width - 1), y),
                                        at(x, std::max(y - 1, 0)), at(x, std::min(y + 1, height - 1))};
            // The pixel takes the colour but keeps alpha 0, so it cannot serve as a source later
            // in the pass, and colour spreads by one pixel only.
            if (const Pixel& firmest = *std::ranges::max_element(neighbours, {}, &Pixel::alpha); firmest.alpha > 0) {
                pixel = {firmest.red, firmest.green, firmest.blue, 0};
            }
        }
    }
}

void Bitmap::whiten() {
    for (Pixel& pixel : pixels) {
        pixel = {255, 255, 255, pixel.alpha};
    }
}

} // namespace backend
