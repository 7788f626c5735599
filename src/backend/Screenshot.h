#pragma once

#include "backend/ResourceFolder.h"
#include "platform/DrawList.h"
#include "platform/Screen.h"

#include <filesystem>

namespace backend {

/// Draws a list as the window does, but in memory and without a display.
Bitmap takeScreenshot(const platform::DrawList& list, const platform::Screen& screen, platform::Size pixels,
                      ResourceFolder& resources);

/// Throws `std::runtime_error` when the file cannot be written.
void savePng(Bitmap bitmap, const std::filesystem::path& file);

} // namespace backend
