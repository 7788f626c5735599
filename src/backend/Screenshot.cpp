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

/// The encoder writes into memory, so that the file is written, and its errors seen, in one place.
std::string encodePng(Bitmap& bitmap) {
    std::string encoded;
    const SdlPointer<SDL_RWops, SDL_FreeRW> memory(checked(SDL_AllocRW(), "cannot make a stream"));
    // The stream only takes writes; it is freed here and not by its close.
    memory->hidden.unknown.data1 = &encoded;
    memory->size = [](SDL_RWops* /*stream*/) -> Sint64 { return -1; };
    memory->seek = [](SDL_RWops* /*stream*/, Sint64 /*offset*/, int /*whence*/) -> Sint64 { return -1; };
    memory->read = [](SDL_RWops* /*stream*/, void* /*bytes*/, std::size_t /*size*/, std::size_t /*count*/) {
        return std::size_t{0};
    };
    memory->close = [](SDL_RWops* /*stream*/) { return 0; };
    memory->write = [](SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
        static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(surfaceOver(bitmap).get(), memory.get(), 0) != 0) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
    }
    return encoded;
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
    const auto fail = [&file] { throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError()); };
    const std::string encoded = encodePng(bitmap);
    SDL_RWops* const out = SDL_RWFromFile(file.c_str(), "wb");
    if (!out) {
        fail();
    }
    const bool isWritten = SDL_RWwrite(out, encoded.data(), 1, encoded.size()) == encoded.size();
    // Closing flushes what was buffered, so a full disk may only show here.
    if (SDL_RWclose(out) != 0 || !isWritten) {
        fail();
    }
}

} // namespace backend
