/*
 * Turns a draw list into SDL copies of cached textures, item by item in list order, so later items
 * cover earlier ones. Each item is taken to output pixels and then goes one of three ways: as
 * text, as a bare picture, or as a rectangle that may have a stroke, round corners or a picture
 * inside. Transforms place an item by its centre. Cached textures are shared between items, so
 * tint and alpha are set again for each use, while scale and blend modes belong to the kind of
 * texture.
 */
#include "backend/Renderer.h"

#include <array>
#include <bit>

namespace backend {

using namespace platform;

namespace {

constexpr std::size_t megapixel = 1'000'000;

int rounded(double value) {
    constexpr double farOut = 1e6;
    // The clamp keeps the conversion within the range of `int`, however far out an item lies.
    return static_cast<int>(std::lround(std::clamp(value, -farOut, farOut)));
}

/// Rounds each edge, so that boxes that touch leave no seam.
SDL_Rect snapped(const Box& box) {
    // Boxes from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21: the widths differ,
    // but the shared edge stays shared.
    const int left = rounded(box.left());
    const int top = rounded(box.top());
    return {left, top, rounded(box.right()) - left, rounded(box.bottom()) - top};
}

bool overlap(const Box& a, const Box& b, double margin) {
    // Growing `a` by the size of `b` leaves only a point to test: two boxes 10 wide overlap while
    // their centres are less than 10 apart. Half of the margin falls on each side.
    return Box{a.x, a.y, a.width + b.width + margin, a.height + b.height + margin}.contains(b.centre());
}

Color faded(Color color, double alpha) {
    return color.withAlpha(color.alpha * alpha);
}

void setTint(const Texture& texture, Color tint) {
    const Pixel bytes = toPixel(tint);
    SDL_SetTextureColorMod(texture.handle.get(), bytes.red, bytes.green, bytes.blue);
    SDL_SetTextureAlphaMod(texture.handle.get(), bytes.alpha);
}

/// Smooth scaling skips pixels beyond a factor of two, so the rest is averaged away beforehand.
int reductionFor(const Region& region, Size shown) {
    const double factor = std::min(region.width / shown.width, region.height / shown.height);
    // The result is a power of two from 1 to 64. The extra tenth lets a factor just short of one
    // count as reached: 1.9 becomes 2.09 and gives 2, where it would otherwise give 1. Taking the
    // smaller factor of the two axes keeps the other from losing too much detail.
    return static_cast<int>(std::bit_floor(static_cast<unsigned>(std::clamp(factor * 1.1, 1.0, 64.0))));
}

/// Sizes that differ by less than a quarter of a pixel share a texture.
double inQuarters(double pixels) {
    // For example, 10.1 becomes 10 and 10.2 becomes 10.25.
    return std::round(pixels * 4) / 4;
}

} // namespace

Renderer::Renderer(SDL_Renderer& target, ResourceFolder& resources)
    : target(target), resources(resources), cutouts(target, 6 * megapixel), shapes(target, megapixel),
      lines(target, megapixel) {
    SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_BLEND);
}

void Renderer::draw(const DrawList& list, const Viewport& viewport) {
    const Box visible = viewport.pixels();
    const SDL_Rect clip = snapped(visible);
    // The whole output turns black first, and only then is drawing confined to the viewport, so
    // what lies outside it stays black.
    SDL_RenderSetClipRect(&target, nullptr);
    SDL_SetRenderDrawColor(&target, 0, 0, 0, 255);
    SDL_RenderClear(&target);
    SDL_RenderSetClipRect(&target, &clip);

    const Transform toPixels = viewport.transform();
    for (const DrawItem& item : list) {
        const Transform place = toPixels.then(item.transform);
        const Box bounds = place.bounds({0, 0, item.size.width, item.size.height});
        // Skipped here, before a texture is made for it. The stroke counts because it reaches
        // beyond the item's own box.
        if (bounds.width <= 0 || bounds.height <= 0 || !overlap(visible, bounds, item.strokeWidth * toPixels.xScale)) {
            continue;
        }
        // A picture with round corners or a stroke has to be rasterised together with them, which
        // `drawRect` does.
        const bool isBarePicture = item.picture && item.cornerRadius == 0 && item.strokeWidth == 0;
        if (item.text) {
            drawText(item, place);
        } else if (isBarePicture) {
            drawPicture(item, place);
        } else {
            drawRect(item, place);
        }
    }
    cutouts.endFrame();
    shapes.endFrame();
    lines.endFrame();
}

void Renderer::drawPicture(const DrawItem& item, const Transform& place) {
    const Size shown{std::abs(item.size.width * place.xScale), std::abs(item.size.height * place.yScale)};
    Cutout cutout{&ResourceFolder::bitmapOf(*item.picture), item.region, reductionFor(item.region, shown),
                  Treatment::smooth};
    if (item.pixelBlock > 1) {
        // The number of source pixels that make up one block. With blocks of 4 units and a region
        // 200 pixels wide shown 100 units wide, it is 4 * 200 / 100 = 8. Each such pixel is then
        // scaled up without smoothing.
        cutout.reduction = std::max(1, rounded(item.pixelBlock * item.region.width / item.size.width));
        cutout.treatment = Treatment::blocky;
    }
    copy(textureOf(cutout), place, item.size, faded(item.fill, item.alpha));

    // Brightening adds a white copy of the same cutout on top. `brightness` sets how strongly, and
    // `alpha` fades it along with the picture.
    if (item.brightness > 0) {
        cutout.treatment = Treatment::silhouette;
        copy(textureOf(cutout), place, item.size, faded(white, item.alpha * item.brightness));
    }
}

// The treatment is part of the key, so the modes set below never reach a texture that is used in
// another way. The source bitmap is compared by its address, not its content.
const Texture& Renderer::textureOf(const Cutout& cutout) {
    const Texture& texture = cutouts.get(cutout, [&] {
        Bitmap bitmap = cutout.source->reduced(cutout.region, cutout.reduction);
        cutout.treatment == Treatment::silhouette ? bitmap.whiten() : bitmap.bleedEdges();
        return bitmap;
    });
    if (cutout.treatment == Treatment::blocky) {
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeNearest);
    } else if (cutout.treatment == Treatment::silhouette) {
        SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_ADD);
    }
    return texture;
}

void Renderer::drawRect(const DrawItem& item, const Transform& place) {
    const double scale = std::min(std::abs(place.xScale), std::abs(place.yScale));
    const double strokeWidth = item.strokeWidth * scale;
    // The stroke is centred on the item's edge, half inside and half outside: 100 pixels with a
    // stroke of 4 take up 104.
    const Size outer{std::abs(item.size.width * place.xScale) + strokeWidth,
                     std::abs(item.size.height * place.yScale) + strokeWidth};
    const bool isUpright = place.rotation == 0;
    // An upright shape is snapped to whole pixels and may vanish by rounding to nothing. A rotated
    // one keeps its exact centre, and only the size of its texture is rounded, to at least one
    // pixel.
    const SDL_Rect area = isUpright
                              ? snapped({place.origin.x, place.origin.y, outer.width, outer.height})
                              : SDL_Rect{0, 0, std::max(1, rounded(outer.width)), std::max(1, rounded(outer.height))};
    if (area.w <= 0 || area.h <= 0) {
        return;
    }

    // A shape of one colour is drawn in white and tinted, so that all its colours share a texture.
    const bool isOneColour = strokeWidth == 0;
    const Color tint = faded(isOneColour ? item.fill : white, item.alpha);
    // The item's radius runs along the middle of the stroke, and the shape's along its outer edge.
    // A radius of 10 at scale 2 with a stroke of 8 pixels gives 20 + 4 = 24. Below it is capped at
    // half the shorter side.
    const double radius = item.cornerRadius > 0 ? item.cornerRadius * scale + strokeWidth / 2 : 0;
    const Shape shape{.width = area.w,
                      .height = area.h,
                      .radius = std::min(inQuarters(radius), std::min(area.w, area.h) / 2.0),
                      .strokeWidth = inQuarters(strokeWidth),
                      .fill = toPixel(isOneColour ? white : item.fill),
                      .stroke = toPixel(item.stroke),
                      .image = item.picture ? &ResourceFolder::bitmapOf(*item.picture) : nullptr,
                      .margin = isUpright ? 0 : 1};

    // A picture spans the whole shape, so its middle cannot be stretched from one pixel, and a
    // rotated shape is copied in one piece.
    if (isUpright && !shape.image) {
        drawSliced(shape, {area.x, area.y}, tint);
        return;
    }
    const Texture& texture = shapes.get(shape, [&] { return rasterise(shape); });
    // Taken from the snapped area when upright, since the item's own centre may lie off the pixel
    // grid.
    const Point centre = isUpright ? Point{area.x + area.w / 2.0, area.y + area.h / 2.0} : place.origin;
    copy(texture, {centre, 1, 1, place.rotation}, {1.0 * texture.width, 1.0 * texture.height}, tint);
}

/// Draws a shape of any size from a texture that holds just its corners, in nine pieces.
void Renderer::drawSliced(Shape shape, SDL_Point corner, Color tint) {
    struct Slice {
        int from;
        int to;
        int sourceLength;
        int length;
    };
    // Further in than this, neither the corners nor the stroke change the pixels along an edge, so
    // one pixel can stand for the whole stretch.
    const int rim = static_cast<int>(std::ceil(std::max(shape.radius, shape.strokeWidth)));
    const auto shrink = [rim](int& length) {
        // Shortens the shape itself, which is then the cache key, so larger sizes with the same
        // rim share a texture. With a rim of 8, a length of 100 becomes 17: 8 pixels at each end
        // are copied as they are, and the one between them is stretched to 84. A length of 10
        // stays 10 and is cut into 4, 2 and 4, with nothing stretched.
        const int full = std::exchange(length, std::min(length, 2 * rim + 1));
        const int end = std::min(rim, (length - 1) / 2);
        return std::array{Slice{0, 0, end, end}, Slice{end, end, length - 2 * end, full - 2 * end},
                          Slice{length - end, full - end, end, end}};
    };
    const auto columns = shrink(shape.width);
    const auto rows = shrink(shape.height);

    const Texture& texture = shapes.get(shape, [&] { return rasterise(shape); });
    // Smoothing would blend the stretched middle pixel with the corners beside it.
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeNearest);
    setTint(texture, tint);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const SDL_Rect from{column.from, row.from, column.sourceLength, row.sourceLength};
            const SDL_Rect to{corner.x + column.to, corner.y + row.to, column.length, row.length};
            // Without a rim the end slices are empty, and a single stretched pixel fills the
            // rectangle.
            if (to.w > 0 && to.h > 0) {
                SDL_RenderCopy(&target, texture.handle.get(), &from, &to);
            }
        }
    }
}

void Renderer::drawText(const DrawItem& item, const Transform& place) {
    if (const std::optional<Emboss>& emboss = item.text->style.emboss) {
        constexpr double depthPerSize = 1.0 / 48;
        // In the text's own units, so it scales with the text: size 96 gives 2, and sizes up to 24
        // give the least depth, 0.5.
        const double depth = std::max(0.5, item.text->style.size * depthPerSize);
        // The highlight goes up and to the left, the shadow down and to the right, and the text
        // itself is drawn last, over both. The fill's alpha is included so that the relief fades
        // with the text.
        drawLines(*item.text, place, {-depth, -depth}, faded(emboss->highlight, item.alpha * item.fill.alpha));
        drawLines(*item.text, place, {depth, depth}, faded(emboss->shadow, item.alpha * item.fill.alpha));
    }
    drawLines(*item.text, place, {}, faded(item.fill, item.alpha));
}

void Renderer::drawLines(const TextLayout& text, const Transform& place, Point shift, Color color) {
    constexpr int largestSize = 400;
    const TextStyle& style = text.style;
    const double wanted = style.size * std::max(std::abs(place.xScale), std::abs(place.yScale));
    const int pixelSize = std::clamp(rounded(wanted), 1, largestSize);
    // Only upright, evenly scaled text that is not mirrored and not above the largest size can
    // match its bitmap pixel for pixel. Other text is stretched or turned from it.
    const bool isPixelExact =
        place.rotation == 0 && place.xScale == place.yScale && place.xScale > 0 && wanted <= largestSize;
    // At scale 2 a bitmap pixel is half a unit. Text of size 500 at scale 1 is rendered at 400, so
    // each pixel covers 1.25 units.
    const double unitsPerPixel = isPixelExact ? 1 / place.xScale : style.size / pixelSize;
    const double side = style.align == Align::left ? -0.5 : style.align == Align::right ? 0.5 : 0;

    // The centre of the first line: in a layout 60 high with lines of 20 it is -20, followed by 0
    // and 20.
    double y = (text.lineHeight - text.size.height) / 2;
    for (const std::string& line : text.lines) {
        // Colour is not part of the key, since `copy` applies it as a tint. The three passes of
        // embossed text therefore share one texture for each line.
        const Texture& texture = lines.get({pixelSize, style.font, line},
                                           [&] { return resources.font(style.font).render(line, pixelSize); });
        const Size size{texture.width * unitsPerPixel, texture.height * unitsPerPixel};
        Transform linePlace = place;
        // A descender makes the bitmap higher than the line. Hanging it from the line's top keeps the baseline.
        const double overhang = size.height - text.lineHeight;
        linePlace.origin = place.apply(shift + Point{side * (text.size.width - size.width), y + overhang / 2});
        if (isPixelExact) {
            const Point half{texture.width / 2.0, texture.height / 2.0};
            const Point corner = linePlace.origin - half;
            // Rounds the corner, not the centre, because a bitmap of odd width has its centre
            // between pixels. At 25 wide and centred on 100, the corner 87.5 becomes 88 and the
            // centre 100.5. The size passed on is then in pixels, not units.
            linePlace = {Point{std::round(corner.x), std::round(corner.y)} + half};
            copy(texture, linePlace, {2 * half.x, 2 * half.y}, color);
        } else {
            copy(texture, linePlace, size, color);
        }
        y += text.lineHeight;
    }
}

void Renderer::copy(const Texture& texture, const Transform& place, Size size, Color tint) {
    // A texture without a handle draws nothing.
    if (!texture.handle) {
        return;
    }
    setTint(texture, tint);
    const Box box{place.origin.x, place.origin.y, std::abs(size.width * place.xScale),
                  std::abs(size.height * place.yScale)};
    const SDL_FRect area{static_cast<float>(box.left()), static_cast<float>(box.top()), static_cast<float>(box.width),
                         static_cast<float>(box.height)};
    // A negative scale mirrors. The area above has only positive sizes, so the mirroring is passed
    // on as a flip.
    const int flip = (place.xScale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (place.yScale < 0 ? SDL_FLIP_VERTICAL : 0);
    // With no pivot given, SDL rotates about the middle of the area, which is the item's centre.
    SDL_RenderCopyExF(&target, texture.handle.get(), nullptr, &area, place.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

} // namespace backend
