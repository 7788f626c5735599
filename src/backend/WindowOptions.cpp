/*
 * Splits the text at its first "x" and reads both sides with one local parser, so the same limits
 * hold for each.
 */
#include "backend/WindowOptions.h"

#include <charconv>

namespace backend {

std::optional<platform::Size> parseSize(std::string_view text) {
    const auto side = [](std::string_view digits) -> std::optional<double> {
        constexpr int shortest = 100;
        constexpr int longest = 16384;
        int pixels = 0;
        const char* const end = digits.data() + digits.size();
        // An empty or overflowing side also ends at the last character, but leaves pixels at 0,
        // which the range check refuses.
        const bool isWhole = std::from_chars(digits.data(), end, pixels).ptr == end;
        return isWhole && pixels >= shortest && pixels <= longest ? std::optional<double>(pixels) : std::nullopt;
    };
    const std::size_t cross = text.find('x');
    const auto width = side(text.substr(0, cross));
    // A second "x" stays in the height, so "1280x720x2" fails there.
    const auto height = cross == std::string_view::npos ? std::nullopt : side(text.substr(cross + 1));
    return width && height ? std::optional(platform::Size{*width, *height}) : std::nullopt;
}

} // namespace backend
