#pragma once

#include "backend/DiskCall.h"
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
    enum class Kind { absent, content, irregular, tooLarge };

    Kind kind = Kind::absent;
    std::string content; ///< For `content`.
};

// Each call below throws `DiskFault` when it meets a fault of the disk, and has then done nothing that lasts.

/// Reads a regular file of at most `limit` bytes. A link counts as irregular: resolve it first.
Reading readRegular(const Place& file, std::size_t limit);

/// Writes `content` to a new file beside `target`, under a name of its own that nothing else stands at, which it
/// gives in `temporary` once the file is whole. A target that exists gives it its mode and, where the process may,
/// its owner.
void writeBeside(const Place& target, std::string_view content, Durability durability, std::string& temporary);
/// Renames within one folder, over whatever stands at `to` (a link there is replaced, not followed).
void renameOver(const Place& from, const std::string& to, Step step = Step::rename);
/// Renames within one folder, never over anything. False when something stands at `to`.
bool renameUnder(const Place& from, const std::string& to, Step step = Step::rename);
/// Removes a file, or a link itself; with `isFolder`, an empty folder. False for a folder that holds anything.
bool removeEntry(const Place& place, bool isFolder = false);
/// Removes what a failed write left, where it can; what stays is cleared at the next start.
void removeLeftover(const Place& place) noexcept;
/// Makes the folder's latest renames last through a power cut.
void syncFolder(const Folder& folder, Durability durability);

/// Writes a temporary file beside `file`'s target and renames it over the target, so that the target is its
/// old or its new content at every moment. Makes the folder when it is missing.
std::error_code replaceWhole(const std::filesystem::path& file, std::string_view content, Durability durability);

/// Why a call failed, in words, and when it was refused access, whose the entry is.
std::string describe(const DiskFault& fault);

/// Keeps other processes from using the same folder while it lives, and makes the folder when it is missing.
class FolderLock {
public:
    /// Throws, with a message that names the folder, when it cannot be had.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// The handle that is locked, for the store to use: a folder put in the place of its path later is not this.
    const std::shared_ptr<const Folder>& folder() const { return locked; }

private:
    std::shared_ptr<const Folder> locked;
};

/// The resources beside the running program: "../share/quorvane".
std::filesystem::path installedResources();
/// A program's folder within the user's data folder, for what must be kept.
std::filesystem::path dataFolder(const std::string& name);
/// A program's folder within the user's state folder, for logs.
std::filesystem::path stateFolder(const std::string& name);

} // namespace backend
