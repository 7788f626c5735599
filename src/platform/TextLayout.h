#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Resources.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class Align { left, centre, right };

/// Two copies of a text that peep out from under it, to the upper left and to the lower right.
struct Emboss {
    Color highlight = black.withAlpha(0.4);
    Color shadow = black.withAlpha(0.8);
};

struct TextStyle {
    double size = 24;
    double wrapWidth = 0;        ///< 0 for a text that breaks only at "\n".
    Align align = Align::centre; ///< Of the lines within the text's box; the anchor places the box.
    std::optional<Emboss> emboss = std::nullopt;
    std::string font = {}; ///< A resource path; empty for the default font.
    /// Wraps as narrow as the same number of lines allows, so that the last line is not left with a word or two.
    bool balanced = false;
};

/// A text broken into lines and measured. It never changes, so two equal pointers mean an equal picture.
struct TextLayout {
    std::string text;
    TextStyle style;
    std::vector<std::string> lines;
    double lineHeight = 0;
    Size size;
};

/// Wraps at spaces; a word too long for a line of its own is broken between whole UTF-8 characters.
TextLayout layOutText(std::string text, TextStyle style, Resources& fonts);

/// Whether a byte of UTF-8 goes on with the character before it.
constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace platform
