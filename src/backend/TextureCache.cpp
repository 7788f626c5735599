/*
 * Uploads a bitmap once into a static texture that blends by alpha and scales smoothly.
 */
#include "backend/TextureCache.h"

namespace backend {

Texture::Texture(SDL_Renderer& renderer, const Bitmap& bitmap) : width(bitmap.width), height(bitmap.height) {
    // SDL makes no texture without width or height, so the handle stays null.
    if (bitmap.pixels.empty()) {
        return;
    }
    handle.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(), width * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
}

} // namespace backend
