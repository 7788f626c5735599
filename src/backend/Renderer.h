#pragma once

#include "backend/ResourceFolder.h"
#include "backend/Shape.h"
#include "backend/TextureCache.h"
#include "backend/Viewport.h"
#include "platform/DrawList.h"

#include <tuple>

namespace backend {

/// Draws a draw list with an SDL renderer: the window's, or a software one for a screenshot.
class Renderer {
public:
    Renderer(SDL_Renderer& target, ResourceFolder& resources);

    void draw(const platform::DrawList& list, const Viewport& viewport);

private:
    enum class Treatment { smooth, blocky, silhouette };

    /// One frame of a picture, cut out at about the size at which it is shown.
    struct Cutout {
        const Bitmap* source;
        platform::Region region;
        int reduction;
        Treatment treatment;

        auto operator<=>(const Cutout&) const = default;
    };

    /// The pixel size, the font and the text.
    using Line = std::tuple<int, std::string, std::string>;

    // `place` leads from the item's own space to the output's pixels.
    void drawPicture(const platform::DrawItem& item, const platform::Transform& place);
    void drawRect(const platform::DrawItem& item, const platform::Transform& place);
    void drawText(const platform::DrawItem& item, const platform::Transform& place);

    void drawSliced(Shape shape, SDL_Point corner, platform::Color tint);
    void drawLines(const platform::TextLayout& text, const platform::Transform& place, platform::Point shift,
                   platform::Color color);
    void copy(const Texture& texture, const platform::Transform& place, platform::Size size, platform::Color tint);
    const Texture& textureOf(const Cutout& cutout);

    SDL_Renderer& target;
    ResourceFolder& resources;
    TextureCache<Cutout> cutouts;
    TextureCache<Shape> shapes;
    TextureCache<Line> lines;
};

} // namespace backend
