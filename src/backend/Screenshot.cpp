#include "backend/Screenshot.h"

#include "backend/Renderer.h"

#include <SDL_image.h>

namespace backend {

namespace {

SurfacePointer surfaceOver(Bitmap& bitmap) {
    return SurfacePointer(checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                     32, bitmap.width * static_cast<int>(sizeof(Pixel)),
                                                                     SDL_PIXELFORMAT_RGBA32),
                                  "cannot make a surface"));
}

} // namespace

Bitmap takeScreenshot(const platform::DrawList& list, const platform::Screen& screen, platform::Size pixels,
                      ResourceFolder& resources) {
    Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    {
        const SurfacePointer surface = surfaceOver(bitmap);
        const RendererPointer target(checked(SDL_CreateSoftwareRenderer(surface.get()), "cannot make a renderer"));
        Renderer renderer(*target, resources);
        renderer.draw(list, Viewport(screen, pixels));
        SDL_RenderFlush(target.get());
    }
    // Blending can leave the alpha a step short.
    for (Pixel& pixel : bitmap.pixels) {
        pixel.alpha = 255;
    }
    return bitmap;
}

void savePng(Bitmap bitmap, const std::filesystem::path& file) {
    if (IMG_SavePNG(surfaceOver(bitmap).get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

} // namespace backend
