/*
 * Breaks a text into lines that fit a width and measures the box around them. The text is split at
 * its newlines first, and `lineLength` then cuts each piece line by line. Balanced texts are
 * wrapped again at trial widths before the final measuring.
 */
#include "platform/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

/// How many bytes of `rest` go on the next line: at least one character, so that wrapping always ends.
template <class Fits> std::size_t lineLength(std::string_view rest, Fits fits) {
    if (rest.empty() || fits(rest)) {
        return rest.size();
    }
    std::size_t length = 0;
    // The search starts at 1 because a break at a leading space would give an empty line. It stops
    // at the first prefix that is too wide.
    for (auto space = rest.find(' ', 1); space != std::string_view::npos && fits(rest.substr(0, space));
         space = rest.find(' ', space + 1)) {
        length = space;
    }
    if (length > 0) {
        return length;
    }
    // No space helps, so whole characters are taken while they fit. The first is taken even if it
    // is too wide, or the caller's loop would never advance.
    for (std::size_t end = 1; end <= rest.size(); ++end) {
        if (end == rest.size() || !isContinuationByte(rest[end])) {
            if (length > 0 && !fits(rest.substr(0, end))) {
                break;
            }
            length = end;
        }
    }
    return length;
}

} // namespace

TextLayout layOutText(std::string text, TextStyle style, Resources& fonts) {
    const auto widthOf = [&](std::string_view line) { return fonts.textWidth(style.font, line) * style.size; };
    const auto wrap = [&](double width) {
        const auto fits = [&](std::string_view line) { return width <= 0 || widthOf(line) <= width; };
        std::vector<std::string> lines;
        // `<=` lets an empty text give one empty line, and a final newline an empty last one.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view rest = std::string_view(text).substr(start, end - start);
            do {
                const std::size_t length = lineLength(rest, fits);
                lines.emplace_back(rest.substr(0, length));
                // The spaces at a break belong to neither line, so they are skipped.
                rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
            } while (!rest.empty());
            start = end + 1;
        }
        return lines;
    };

    std::vector<std::string> lines = wrap(style.wrapWidth);
    if (style.balanced && style.wrapWidth > 0 && lines.size() > 1) {
        // Fewer lines never come from a narrower width, so the narrowest width that keeps the count is a search.
        constexpr int steps = 12;
        // `wide` is at each step a width that gives the wanted count, so the last wrap is sure to
        // keep it. Twelve halvings bring 640 units down to a gap of about 0.16. `middle` stays
        // above 0, which would mean no limit.
        double narrow = 0;
        double wide = style.wrapWidth;
        for (int step = 0; step < steps; ++step) {
            const double middle = (narrow + wide) / 2;
            (wrap(middle).size() == lines.size() ? wide : narrow) = middle;
        }
        lines = wrap(wide);
    }

    const double lineHeight = fonts.lineHeight(style.font) * style.size;
    // The box keeps the full wrap width even if balancing made the lines narrower, and grows only
    // for a line that is wider still.
    Size size{style.wrapWidth, lineHeight * static_cast<double>(lines.size())};
    for (const std::string& line : lines) {
        size.width = std::max(size.width, widthOf(line));
    }
    return {std::move(text), std::move(style), std::move(lines), lineHeight, size};
}

} // namespace platform
