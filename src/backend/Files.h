#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// Whether a write waits for the disk. Without that it survives a kill, but not a power cut.
enum class Durability { synced, cached };

std::optional<std::string> readWhole(const std::filesystem::path& file);

/// Writes a temporary file beside `file` and renames it, so that `file` is its old or its new content at every
/// moment. Makes the folder when it is missing.
std::error_code replaceWhole(const std::filesystem::path& file, std::string_view content, Durability durability);

/// The resources beside the running program: "../share/quorvane".
std::filesystem::path installedResources();
/// A program's folder within the user's data folder, for what must be kept.
std::filesystem::path dataFolder(const std::string& name);
/// A program's folder within the user's state folder, for logs.
std::filesystem::path stateFolder(const std::string& name);

} // namespace backend
