#pragma once

#include "backend/Bitmap.h"
#include "backend/Sdl.h"

#include <cstddef>
#include <map>

namespace backend {

struct Texture {
    TexturePointer handle; ///< Null for an empty bitmap.
    int width = 0;
    int height = 0;

    Texture(SDL_Renderer& renderer, const Bitmap& bitmap);
};

/// Textures by what they show, made when first drawn. Once they outgrow a budget, those that the last frame
/// did not draw are dropped.
template <class Key> class TextureCache {
public:
    TextureCache(SDL_Renderer& renderer, std::size_t budgetInPixels) : renderer(renderer), budget(budgetInPixels) {}

    template <class MakeBitmap> const Texture& get(const Key& key, MakeBitmap makeBitmap) {
        auto found = entries.find(key);
        if (found == entries.end()) {
            found = entries.emplace(key, Entry{Texture(renderer, makeBitmap()), frame}).first;
            held += found->second.cost();
        }
        found->second.lastFrame = frame;
        return found->second.texture;
    }

    void endFrame() {
        if (held > budget) {
            std::erase_if(entries, [this](const auto& entry) {
                const bool isStale = entry.second.lastFrame != frame;
                held -= isStale ? entry.second.cost() : 0;
                return isStale;
            });
        }
        ++frame;
    }

private:
    struct Entry {
        Texture texture;
        std::size_t lastFrame;

        /// Even the smallest texture takes up about a page.
        std::size_t cost() const { return 1024 + static_cast<std::size_t>(texture.width) * texture.height; }
    };

    SDL_Renderer& renderer;
    std::size_t budget;
    std::size_t held = 0;
    std::size_t frame = 0;
    std::map<Key, Entry> entries;
};

} // namespace backend
