#pragma once

#include "backend/Files.h"

namespace drive {

/// The lock that the programs take on their documents folder, held while a device uses the folder. Like theirs it
/// keeps out other processes, and a second device of this process on the same folder too. A folder that it has to
/// make is removed again when nothing was saved in it, so that a run that ends early leaves nothing behind.
class DocumentsLock {
public:
    /// Throws the programs' refusal when the folder is in use.
    explicit DocumentsLock(const std::filesystem::path& folder);
    DocumentsLock(const DocumentsLock&) = delete;
    DocumentsLock& operator=(const DocumentsLock&) = delete;
    ~DocumentsLock();

    /// The handle that is locked, for the store.
    const std::shared_ptr<const backend::Folder>& handle() const { return lock.folder(); }

private:
    std::filesystem::path folder;
    std::filesystem::path outermostMade; ///< The highest of the folders that were missing, or empty.
    backend::FolderLock lock;
};

} // namespace drive
