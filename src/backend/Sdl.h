/*
 * Ties SDL's objects to unique_ptr, so that each is released by its own SDL function, and turns a
 * null result into an exception.
 */
#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace backend {

// The function is part of the type, so the pointer stores no deleter state.
template <auto destroy> struct SdlDeleter {
    template <class Object> void operator()(Object* object) const { destroy(object); }
};

template <class Object, auto destroy> using SdlPointer = std::unique_ptr<Object, SdlDeleter<destroy>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using TexturePointer = SdlPointer<SDL_Texture, SDL_DestroyTexture>;
using RendererPointer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;

/// Throws with SDL's own reason when a call has given null.
template <class Object> Object* checked(Object* made, const std::string& failure) {
    if (!made) {
        throw std::runtime_error(failure + ": " + SDL_GetError());
    }
    return made;
}

} // namespace backend
