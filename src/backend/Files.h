#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// Whether a write waits for the disk. Without that it survives a kill, but not a power cut.
enum class Durability { synced, cached };

std::optional<std::string> readWhole(const std::filesystem::path& file);

/// What a careful read of a file found. It never blocks, and reads no more than it was allowed.
struct Reading {
    enum class Kind { absent, content, irregular, tooLarge, failed };

    Kind kind = Kind::absent;
    std::string content; ///< For `content`.
};

/// Reads a regular file, through symbolic links, of at most `limit` bytes.
Reading readRegular(const std::filesystem::path& file, std::size_t limit);

/// Where the file's content lives: the end of its chain of symbolic links, which may not exist yet.
std::filesystem::path linkTarget(const std::filesystem::path& file);

/// Writes `content` to a new file beside `target`, under a name of its own that ends in ".tmp".
std::error_code writeBeside(const std::filesystem::path& target, std::string_view content, Durability durability,
                            std::filesystem::path& temporary);
/// Renames, and calls the fault point before.
std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to);
/// Makes the folder's latest renames last through a power cut.
void syncFolder(const std::filesystem::path& folder, Durability durability);

/// Writes a temporary file beside `file`'s target and renames it over the target, so that the target is its
/// old or its new content at every moment. Makes the folder when it is missing.
std::error_code replaceWhole(const std::filesystem::path& file, std::string_view content, Durability durability);

/// Where a test can end the process: before each step that changes what a folder holds, and once a save is over.
enum class Step { write, rename, remove, saved };
using FaultPoint = void (*)(Step step);
void setFaultPoint(FaultPoint point);
void faultPoint(Step step);

/// Keeps other processes from using the same folder while it lives, and makes the folder when it is missing.
class FolderLock {
public:
    /// Throws, with a message that names the folder, when it cannot be had.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

/// The resources beside the running program: "../share/quorvane".
std::filesystem::path installedResources();
/// A program's folder within the user's data folder, for what must be kept.
std::filesystem::path dataFolder(const std::string& name);
/// A program's folder within the user's state folder, for logs.
std::filesystem::path stateFolder(const std::string& name);

} // namespace backend
