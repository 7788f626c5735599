/*
 * Measures and draws single lines of text with two SDL_ttf faces opened from one file. The
 * measuring face keeps its opening size and has hinting off, so its results, divided by that size,
 * scale to whatever size is drawn. The drawing face is resized by `render` when the requested size
 * changes.
 */
#include "backend/Font.h"

#include "backend/Sdl.h"
#include "platform/ResourceError.h"

#include <SDL_ttf.h>

namespace backend {

namespace {

constexpr int measuringSize = 256;

using FacePointer = SdlPointer<TTF_Font, TTF_CloseFont>;

/// SDL_ttf counts its users.
struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

} // namespace

struct Font::Faces {
    // Declared before the faces so that it is destroyed after them: a face must be closed before
    // `TTF_Quit` runs.
    TtfLibrary library;
    FacePointer measuring;
    FacePointer drawing;
    // Has to match the drawing face's actual size, since `render` skips the resize when they
    // agree.
    int drawingSize = measuringSize;
};

Font::Font(const std::filesystem::path& file, const std::string& name) : faces(std::make_unique<Faces>()) {
    for (FacePointer* face : {&faces->measuring, &faces->drawing}) {
        face->reset(TTF_OpenFont(file.c_str(), measuringSize));
        if (!*face) {
            throw platform::ResourceError(name + ": " + SDL_GetError());
        }
        // Glyphs that are not snapped to whole pixels give a line the width that was measured.
        TTF_SetFontHinting(face->get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    TTF_SetFontHinting(faces->measuring.get(), TTF_HINTING_NONE);
}

Font::~Font() = default;

double Font::width(const std::string& line) const {
    int pixels = 0;
    TTF_SizeUTF8(faces->measuring.get(), line.c_str(), &pixels, nullptr);
    // 640 pixels at size 256 give 2.5, which is 40 pixels for text drawn at size 16.
    return static_cast<double>(pixels) / measuringSize;
}

double Font::lineHeight() const {
    return static_cast<double>(TTF_FontLineSkip(faces->measuring.get())) / measuringSize;
}

bool Font::hasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(faces->measuring.get(), character) != 0;
}

Bitmap Font::render(const std::string& line, int pixelSize) {
    if (pixelSize != faces->drawingSize) {
        TTF_SetFontSize(faces->drawing.get(), pixelSize);
        faces->drawingSize = pixelSize;
    }
    const SurfacePointer surface(TTF_RenderUTF8_Blended(faces->drawing.get(), line.c_str(), {255, 255, 255, 255}));
    // SDL_ttf returns no surface on failure, so that case gives an empty bitmap too.
    Bitmap bitmap = surface ? Bitmap(*surface) : Bitmap();
    bitmap.whiten();
    return bitmap;
}

} // namespace backend
