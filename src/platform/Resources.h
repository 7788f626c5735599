#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An image file that has been loaded. It lives as long as the `Resources` that gave it.
struct Picture {
    std::string path;
    int width = 0; ///< In pixels.
    int height = 0;
};

/// The resource folder. Paths are relative to it, and whatever is missing or faulty throws `ResourceError`.
class Resources {
public:
    virtual ~Resources() = default;

    virtual std::string readFile(const std::string& path) = 0;
    virtual const Picture& loadPicture(const std::string& path) = 0;
    /// Loads several pictures ahead of their use, which may be quicker than one after another.
    virtual void loadPictures(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            loadPicture(path);
        }
    }

    // Both are in multiples of the font size. An empty path means the default font.
    virtual double textWidth(const std::string& font, std::string_view line) = 0;
    virtual double lineHeight(const std::string& font) = 0;
};

} // namespace platform
