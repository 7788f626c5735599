/*
 * Holds folders open by descriptor and reaches entries by name below it, so that another folder
 * put at the same path later does not redirect the work. A missing folder is an object without a
 * handle: it lists nothing, and each name in it counts as absent. Faults of the disk leave as
 * `DiskFault`. Resolving a name alternates between looking at the entry and reading the link
 * there, and moves to the folder that the link leads to.
 */
#include "backend/Folder.h"

#include "backend/DiskCall.h"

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

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

/// Where a symbolic link points, or nothing when it has gone.
std::optional<std::string> linkContent(const Place& link) {
    std::array<char, PATH_MAX> content{};
    const Called read = attempt(Step::readLink, link.path(), [&] {
        return ::readlinkat(link.folder->descriptor(), link.name.c_str(), content.data(), content.size());
    });
    if (read.isAbsent()) {
        return std::nullopt;
    }
    // `readlinkat` cuts a long target without an error, so a buffer filled to the last byte may
    // hold only part of it. It adds no terminator either, hence the explicit length below.
    if (static_cast<std::size_t>(read.result) >= content.size()) {
        throw DiskFault(link.path(), std::make_error_code(std::errc::filename_too_long));
    }
    return std::string(content.data(), read.result);
}

/// Opens a folder below another's handle one name at a time, making each that is missing when asked to. Returns
/// -1 when one is missing.
int openBelow(int base, const fs::path& path, const fs::path& relative, bool make) {
    constexpr mode_t folderMode = 0755;
    // Starts from a duplicate, so that the loop can close each folder it leaves without closing
    // the caller's handle.
    int current = static_cast<int>(require(std::nullopt, path, [&] { return ::fcntl(base, F_DUPFD_CLOEXEC, 0); }));
    fs::path reached = path;
    for (const fs::path& part : relative) {
        // A doubled or trailing slash gives an empty part. ".." is not skipped and goes to the
        // system like a name.
        if (part.empty() || part == ".") {
            continue;
        }
        reached /= part;
        try {
            Called next =
                attempt(Step::openFolder, reached, [&] { return ::openat(current, part.c_str(), folderFlags); });
            if (next.isAbsent() && make) {
                // One made by another process in the meantime is as good.
                attempt(Step::write, reached, [&] { return ::mkdirat(current, part.c_str(), folderMode); }, {EEXIST});
                // `mkdirat` gives no descriptor, so the folder is opened in a second call. If it
                // has vanished again by then, the result is -1.
                next = attempt(Step::openFolder, reached, [&] { return ::openat(current, part.c_str(), folderFlags); });
            }
            ::close(current);
            current = next.isDone() ? static_cast<int>(next.result) : -1;
        } catch (const DiskFault&) {
            ::close(current);
            throw;
        }
        if (current < 0) {
            return -1;
        }
    }
    return current;
}

} // namespace

Folder::Folder(fs::path path) : where(std::move(path)) {
    const Called opened = attempt(Step::openFolder, where, [&] { return ::open(where.c_str(), folderFlags); });
    // Only a missing folder ends up as -1; any other failure has already thrown.
    handle = opened.isDone() ? static_cast<int>(opened.result) : -1;
    identify();
}

Folder::Folder(const Folder& base, const fs::path& relative, bool make) : where(base.path() / relative) {
    handle = base.isAbsent() ? -1 : openBelow(base.descriptor(), base.path(), relative, make);
    identify();
}

Folder::~Folder() {
    if (handle >= 0) {
        ::close(handle);
    }
}

void Folder::identify() {
    struct stat found {};
    try {
        if (handle >= 0) {
            require(Step::lookAt, where, [&] { return ::fstat(handle, &found); });
        }
    } catch (const DiskFault&) {
        ::close(handle);
        // This runs within a constructor, and a constructor that throws gets no destructor call,
        // so the handle is closed here.
        throw;
    }
    // Both stay zero for a missing folder, since `found` was never filled.
    device = found.st_dev;
    inode = found.st_ino;
}

std::vector<std::string> Folder::names() const {
    std::vector<std::string> found;
    if (handle < 0) {
        return found;
    }
    // `fdopendir` takes over the descriptor it is given and `closedir` closes it, so the listing
    // gets a copy and the handle stays open.
    const int copy =
        static_cast<int>(require(std::nullopt, where, [&] { return ::fcntl(handle, F_DUPFD_CLOEXEC, 0); }));
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
        // Saved first, since `close` may change errno.
        const int error = errno;
        ::close(copy);
        verdict(-1, error, where, {});
        return found;
    }
    // The copy shares its position with the handle, which an earlier listing may have moved.
    ::rewinddir(listing);
    for (;;) {
        // `readdir` returns null both at the end and on an error. Only errno tells them apart, and
        // it is left alone at the end, so it must be cleared before each call.
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry) {
            const int error = errno;
            ::closedir(listing);
            if (error != 0) {
                verdict(-1, error, where, {});
            }
            return found;
        }
        if (const std::string_view name = entry->d_name; name != "." && name != "..") {
            found.emplace_back(name);
        }
    }
}

bool isBareName(std::string_view name) {
    // A slash would lead out of the folder, and a NUL would cut the name short in a system call.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<Place> resolve(const std::shared_ptr<const Folder>& folder, const std::string& name, bool make) {
    if (!isBareName(name)) {
        return std::nullopt;
    }
    Place current{folder, name};
    // A loop of links is given up after as many steps as the system itself takes; its end is then a link, which
    // is neither read nor written.
    constexpr int longestChain = 40;
    for (int step = 0; step < longestChain && kindOf(current) == EntryKind::link; ++step) {
        const std::optional<std::string> next = linkContent(current);
        if (!next) {
            // The link went between the look and the read; its own name is then the answer, as a
            // place where nothing stands.
            break;
        }
        const fs::path content = *next;
        // A target that ends in a slash, such as "saves/", has an empty last part and is refused
        // below.
        current.name = content.filename().string();
        if (!isBareName(current.name)) {
            return std::nullopt;
        }
        if (content.is_absolute()) {
            current.folder = std::make_shared<const Folder>(content.parent_path());
            if (current.folder->isAbsent() && make) {
                // Opened as a plain path first; only when that is missing is the path walked from
                // the root, making what lacks.
                current.folder = std::make_shared<const Folder>(Folder(content.root_path()),
                                                                content.parent_path().relative_path(), true);
            }
        } else if (content.has_parent_path()) {
            // Relative to the folder that holds the link, not to the working directory: a link in
            // "/a/b" to "../c/x" leads to "x" in "/a/c". A target without a folder part stays in
            // the current one.
            current.folder = std::make_shared<const Folder>(*current.folder, content.parent_path(), make);
        }
    }
    return current;
}

EntryKind kindOf(const Place& place) {
    if (place.folder->isAbsent()) {
        return EntryKind::absent;
    }
    struct stat found {};
    const Called looked = attempt(Step::lookUp, place.path(), [&] {
        // Without following, or a link would be reported as what it points to and `resolve` would
        // never see it.
        return ::fstatat(place.folder->descriptor(), place.name.c_str(), &found, AT_SYMLINK_NOFOLLOW);
    });
    if (looked.isAbsent()) {
        return EntryKind::absent;
    }
    if (S_ISREG(found.st_mode)) {
        return EntryKind::regular;
    }
    return S_ISLNK(found.st_mode) ? EntryKind::link : S_ISDIR(found.st_mode) ? EntryKind::folder : EntryKind::other;
}

// The reverse of the pattern "target.process-counter.tmp". "a.json.412-7.tmp" loses its ending,
// splits at the last dot and last dash into "a.json", "412" and "7", and gives "a.json".
// "my-save.json.tmp" gives nothing, as its dash comes before the dot. The result is a view into
// the caller's text.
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
    // An empty optional equals no text, so a name of another pattern is false for any target.
    return temporaryFor(name) == target;
}

} // namespace backend
