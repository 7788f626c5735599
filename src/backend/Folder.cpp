#include "backend/Folder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backend {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Where a symbolic link points, or nothing when the entry is not one.
std::optional<std::string> linkContent(int folder, const std::string& name) {
    std::array<char, PATH_MAX> content{};
    const ssize_t length = ::readlinkat(folder, name.c_str(), content.data(), content.size());
    if (length < 0 || static_cast<std::size_t>(length) >= content.size()) {
        return std::nullopt;
    }
    return std::string(content.data(), length);
}

/// Opens a folder below another's handle one name at a time, making each that is missing when asked to.
int openBelow(int base, const fs::path& relative, bool make) {
    constexpr mode_t folderMode = 0755;
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    int current = ::fcntl(base, F_DUPFD_CLOEXEC, 0);
    for (const fs::path& part : relative) {
        if (current < 0 || part.empty() || part == ".") {
            continue;
        }
        int next = ::openat(current, part.c_str(), flags);
        if (next < 0 && errno == ENOENT && make && ::mkdirat(current, part.c_str(), folderMode) == 0) {
            next = ::openat(current, part.c_str(), flags);
        }
        const int error = errno;
        ::close(current);
        current = next;
        errno = error;
    }
    return current;
}

} // namespace

Folder::Folder(fs::path path) : where(std::move(path)) {
    handle = ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    openFault = handle < 0 ? lastError() : std::error_code();
}

Folder::Folder(const Folder& base, const fs::path& relative, bool make) : where(base.path() / relative) {
    handle = base.descriptor() < 0 ? -1 : openBelow(base.descriptor(), relative, make);
    openFault = handle >= 0 ? std::error_code() : base.descriptor() < 0 ? base.fault() : lastError();
}

Folder::~Folder() {
    if (handle >= 0) {
        ::close(handle);
    }
}

std::vector<std::string> Folder::names() const {
    std::vector<std::string> found;
    const int copy = handle < 0 ? -1 : ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    DIR* listing = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!listing) {
        if (copy >= 0) {
            ::close(copy);
        }
        return found;
    }
    // The copy shares its position with the handle, which an earlier listing may have moved.
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (const std::string_view name = entry->d_name; name != "." && name != "..") {
            found.emplace_back(name);
        }
    }
    ::closedir(listing);
    return found;
}

bool isBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<Place> resolve(const std::shared_ptr<const Folder>& folder, const std::string& name, bool make,
                             std::error_code* unreachable) {
    if (!isBareName(name)) {
        return std::nullopt;
    }
    Place current{folder, name};
    // A loop of links is given up after as many steps as the system itself takes; its end is then a link, which
    // is neither read nor written.
    constexpr int longestChain = 40;
    std::optional<std::string> next = linkContent(folder->descriptor(), name);
    for (int step = 0; step < longestChain && next; ++step) {
        const fs::path content = *next;
        current.name = content.filename().string();
        if (!isBareName(current.name)) {
            return std::nullopt;
        }
        if (content.is_absolute()) {
            if (make) {
                std::error_code ignored;
                fs::create_directories(content.parent_path(), ignored);
            }
            current.folder = std::make_shared<const Folder>(content.parent_path());
        } else if (content.has_parent_path()) {
            current.folder = std::make_shared<const Folder>(*current.folder, content.parent_path(), make);
        }
        if (const std::error_code fault = current.folder->fault()) {
            if (unreachable) {
                *unreachable = fault;
            }
            return std::nullopt;
        }
        next = linkContent(current.folder->descriptor(), current.name);
    }
    return current;
}

EntryKind kindOf(const Place& place) {
    struct stat found {};
    if (::fstatat(place.folder->descriptor(), place.name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? EntryKind::absent : EntryKind::failed;
    }
    if (S_ISREG(found.st_mode)) {
        return EntryKind::regular;
    }
    return S_ISLNK(found.st_mode) ? EntryKind::link : S_ISDIR(found.st_mode) ? EntryKind::folder : EntryKind::other;
}

std::optional<std::string_view> temporaryFor(std::string_view name) {
    constexpr std::string_view ending = ".tmp";
    if (!name.ends_with(ending)) {
        return std::nullopt;
    }
    name.remove_suffix(ending.size());
    const std::size_t dot = name.rfind('.');
    const std::size_t dash = name.rfind('-');
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dot == std::string_view::npos || dot == 0 || dash == std::string_view::npos || dash < dot ||
        !isNumber(name.substr(dot + 1, dash - dot - 1)) || !isNumber(name.substr(dash + 1))) {
        return std::nullopt;
    }
    return name.substr(0, dot);
}

bool isTemporaryName(std::string_view name, std::string_view target) {
    return temporaryFor(name) == target;
}

} // namespace backend
