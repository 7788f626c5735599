#pragma once

#include "platform/Geometry.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace backend {

struct WindowOptions {
    platform::Size size{1280, 720};
    bool isFullscreen = false;
    std::optional<std::filesystem::path> documents; ///< In place of the program's folder in the user's data.
};

/// Reads "1280x720". Nothing for any other form, or a size that no screen has.
std::optional<platform::Size> parseSize(std::string_view text);

} // namespace backend
