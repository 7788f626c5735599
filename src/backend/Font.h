#pragma once

#include "backend/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string>

namespace backend {

/// A font file: measured at one large size, so that layout is the same on every screen, and drawn at any.
class Font {
public:
    /// Throws `ResourceError`, naming `name`.
    Font(const std::filesystem::path& file, const std::string& name);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // In multiples of the font size.
    double width(const std::string& line) const;
    double lineHeight() const;

    bool hasGlyph(char32_t character) const;

    /// One line in white; empty when it has no extent.
    Bitmap render(const std::string& line, int pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace backend
