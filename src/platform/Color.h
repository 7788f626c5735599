#pragma once

namespace platform {

/// Each part runs from 0 to 1.
struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    bool operator==(const Color&) const = default;

    constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }
};

constexpr Color grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
}

/// A colour written as in the pictures' sources: `rgb(0xffd23f)`.
constexpr Color rgb(unsigned hex, double alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

inline constexpr Color white = grey(1);
inline constexpr Color black = grey(0);
inline constexpr Color transparent = grey(0, 0);

} // namespace platform
