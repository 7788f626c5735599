#include "drive/DocumentsLock.h"

#include <unistd.h>

namespace drive {

namespace fs = std::filesystem;

namespace {

fs::path outermostMissing(const fs::path& folder) {
    fs::path missing;
    std::error_code ignored;
    for (fs::path place = folder; !place.empty() && !fs::exists(fs::symlink_status(place, ignored));
         place = place.parent_path()) {
        missing = place;
    }
    return missing;
}

} // namespace

DocumentsLock::DocumentsLock(const fs::path& folder)
    : folder(folder), outermostMade(outermostMissing(folder)), lock(folder) {}

DocumentsLock::~DocumentsLock() {
    if (outermostMade.empty()) {
        return;
    }
    // Still under the lock, so that no other copy can have begun to use the folder; only empty folders go.
    for (fs::path place = folder;; place = place.parent_path()) {
        if (::rmdir(place.c_str()) != 0 || place == outermostMade) {
            return;
        }
    }
}

} // namespace drive
