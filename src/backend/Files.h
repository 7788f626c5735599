#pragma once

#include "backend/Folder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace backend {

/// Whether a write waits for the disk. Without that it survives a kill, but not a power cut.
enum class Durability { synced, cached };

std::optional<std::string> readWhole(const std::filesystem::path& file);

/// What a careful read of a file found. It never blocks, and reads no more than it was allowed.
struct Reading {
    enum class Kind { absent, content, irregular, tooLarge, failed };

    Kind kind = Kind::absent;
    std::string content;   ///< For `content`.
    std::error_code fault; ///< For `failed`: why the file could not be opened or read.
};

/// Reads a regular file of at most `limit` bytes. A link counts as irregular: resolve it first.
Reading readRegular(const Place& file, std::size_t limit);

/// Writes `content` to a new file beside `target`, under a name of its own that nothing else stands at. A target
/// that exists gives it its mode and, where the process may, its owner.
std::error_code writeBeside(const Place& target, std::string_view content, Durability durability,
                            std::string& temporary);
/// Renames within one folder, over whatever stands at `to` (a link there is replaced, not followed).
std::error_code renameOver(const Place& from, const std::string& to);
/// Renames within one folder, never over anything.
std::error_code renameUnder(const Place& from, const std::string& to);
/// Removes a file, or a link itself; with `isFolder`, an empty folder.
std::error_code removeEntry(const Place& place, bool isFolder = false);
/// Makes the folder's latest renames last through a power cut.
void syncFolder(const Folder& folder, Durability durability);

/// Writes a temporary file beside `file`'s target and renames it over the target, so that the target is its
/// old or its new content at every moment. Makes the folder when it is missing.
std::error_code replaceWhole(const std::filesystem::path& file, std::string_view content, Durability durability);

/// Where a test can end the process or make a call fail: before a saved file is opened and each read of it, before
/// each step that changes what a folder holds, and once a save is over.
enum class Step { open, read, write, rename, remove, saved };
/// May return an errno, which the step that follows then fails with without being tried; 0 lets it run.
using FaultPoint = int (*)(Step step);
void setFaultPoint(FaultPoint point);
/// The failure that the installed point asks for, if any.
std::error_code faultPoint(Step step);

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
