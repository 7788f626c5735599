#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Runtime;
} // namespace platform

namespace drive {

/// One object as a player would see it.
struct Seen {
    std::string_view kind; ///< "sprite", "image", "rect" or "text".
    platform::Box box;     ///< Its bounds on the screen, in content units.
    double alpha = 1;
    double rotation = 0;
    std::string file;
    std::string sequence;
    int frame = 0;
    std::string text;
    /// The side of the blocks that it is drawn in, in its own units: 1 when it is not pixelated.
    double pixelBlock = 1;
    bool isMirrored = false; ///< Drawn flipped left to right.

    platform::Point at() const { return box.centre(); }
    bool operator==(const Seen&) const = default;
};

/// What is drawn, on the screen or off it.
struct Look {
    std::vector<Seen> objects; ///< Back to front.
    // All that are alive, hidden ones too.
    std::size_t objectCount = 0;
    std::size_t animationCount = 0;

    static Look at(platform::Runtime& runtime);

    std::vector<Seen> sprites(std::string_view sequence) const;
    std::vector<Seen> spritesStarting(std::string_view prefix) const;
    /// The front-most one.
    std::optional<Seen> sprite(std::string_view sequence) const;
    std::optional<Seen> text(std::string_view whole) const;
    /// The front-most object drawn from a resource, such as "Res/UIs/arrow.png".
    std::optional<Seen> picture(std::string_view file) const;
    std::vector<std::string> texts() const;
};

} // namespace drive
