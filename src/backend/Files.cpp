#include "backend/Files.h"

#include "backend/Sdl.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backend {

namespace fs = std::filesystem;

namespace {

FaultPoint installedPoint = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int descriptor, std::string_view content, Durability durability) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(written);
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return durability == Durability::synced && ::fsync(descriptor) != 0 ? lastError() : std::error_code();
}

/// Unique within the machine for the life of the process, so that two writers never share a temporary file.
std::string temporaryName(const std::string& target) {
    static std::atomic<unsigned> written{0};
    return fmt::format("{}.{}-{}.tmp", target, ::getpid(), ++written);
}

/// Gives a new file the mode and owner of the one that it replaces.
std::error_code keepModeAndOwner(int descriptor, const struct stat& old) {
    if (struct stat made{};
        ::fstat(descriptor, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        // Only root may give a file away, and others a group that they are in; otherwise the file stays the
        // process's own, as any file that it makes.
        const int ignored = ::fchown(descriptor, old.st_uid, old.st_gid);
        static_cast<void>(ignored);
    }
    // After the owner, since a change of owner clears the set-id bits.
    return ::fchmod(descriptor, old.st_mode & 07777) == 0 ? std::error_code() : lastError();
}

/// The XDG rule: the variable counts only when it holds an absolute path.
fs::path userFolder(const char* variable, const char* withinHome) {
    if (const char* chosen = std::getenv(variable); chosen && fs::path(chosen).is_absolute()) {
        return chosen;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / withinHome;
}

} // namespace

std::optional<std::string> readWhole(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, 16384> buffer{};
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer.data(), buffer.size())) > 0 || (count < 0 && errno == EINTR)) {
        content.append(buffer.data(), std::max<ssize_t>(count, 0));
    }
    ::close(descriptor);
    return count == 0 ? std::optional(std::move(content)) : std::nullopt;
}

Reading readRegular(const Place& file, std::size_t limit) {
    using Kind = Reading::Kind;
    // Looked at before it is opened, since opening a device or a pipe may block or have effects of its own.
    switch (kindOf(file)) {
    case EntryKind::absent:
        return {Kind::absent};
    case EntryKind::failed:
        return {Kind::failed, {}, lastError()};
    case EntryKind::link:
    case EntryKind::folder:
    case EntryKind::other:
        return {Kind::irregular};
    case EntryKind::regular:
        break;
    }
    if (const std::error_code refused = faultPoint(Step::open)) {
        return {Kind::failed, {}, refused};
    }
    const int descriptor = ::openat(file.folder->descriptor(), file.name.c_str(),
                                    O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (descriptor < 0) {
        const std::error_code error = lastError();
        return {error == std::errc::no_such_file_or_directory       ? Kind::absent
                : error == std::errc::too_many_symbolic_link_levels ? Kind::irregular
                                                                    : Kind::failed,
                {},
                error};
    }
    Reading reading{Kind::content};
    struct stat found {};
    if (::fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
        reading.kind = Kind::irregular;
    } else if (static_cast<std::size_t>(found.st_size) > limit) {
        reading.kind = Kind::tooLarge;
    }
    std::array<char, 16384> buffer{};
    while (reading.kind == Kind::content) {
        if (const std::error_code refused = faultPoint(Step::read)) {
            reading = {Kind::failed, {}, refused};
            break;
        }
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count == 0) {
            break;
        }
        if (count < 0 && errno != EINTR) {
            reading.kind = Kind::failed;
            reading.fault = lastError();
        } else if (count > 0) {
            reading.content.append(buffer.data(), count);
            // The file may have grown since it was looked at.
            reading.kind = reading.content.size() > limit ? Kind::tooLarge : Kind::content;
        }
    }
    ::close(descriptor);
    if (reading.kind != Kind::content) {
        reading.content.clear();
    }
    return reading;
}

std::error_code writeBeside(const Place& target, std::string_view content, Durability durability,
                            std::string& temporary) {
    temporary = temporaryName(target.name);
    if (const std::error_code refused = faultPoint(Step::write)) {
        return refused;
    }
    const int folder = target.folder->descriptor();
    // Whatever stands at a name, a folder or a pipe as much as a file, is passed over for the next.
    constexpr int namesTried = 100;
    int descriptor = -1;
    for (int tried = 1;; ++tried) {
        descriptor = ::openat(folder, temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (descriptor >= 0 || errno != EEXIST || tried == namesTried) {
            break;
        }
        temporary = temporaryName(target.name);
    }
    if (descriptor < 0) {
        return lastError();
    }
    std::error_code error;
    if (struct stat old{};
        ::fstatat(folder, target.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
        error = keepModeAndOwner(descriptor, old);
    }
    if (!error) {
        error = writeAll(descriptor, content, durability);
    }
    if (::close(descriptor) != 0 && !error) {
        error = lastError();
    }
    if (error) {
        ::unlinkat(folder, temporary.c_str(), 0);
    }
    return error;
}

std::error_code renameOver(const Place& from, const std::string& to) {
    if (const std::error_code refused = faultPoint(Step::rename)) {
        return refused;
    }
    const int folder = from.folder->descriptor();
    return ::renameat(folder, from.name.c_str(), folder, to.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code renameUnder(const Place& from, const std::string& to) {
    if (const std::error_code refused = faultPoint(Step::rename)) {
        return refused;
    }
    const int folder = from.folder->descriptor();
    if (::renameat2(folder, from.name.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return lastError();
    }
    // A file system that cannot refuse by itself: the process is the folder's only user, so a look first is enough.
    if (kindOf(from.beside(to)) != EntryKind::absent) {
        return std::make_error_code(std::errc::file_exists);
    }
    return ::renameat(folder, from.name.c_str(), folder, to.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code removeEntry(const Place& place, bool isFolder) {
    if (const std::error_code refused = faultPoint(Step::remove)) {
        return refused;
    }
    return ::unlinkat(place.folder->descriptor(), place.name.c_str(), isFolder ? AT_REMOVEDIR : 0) == 0
               ? std::error_code()
               : lastError();
}

void syncFolder(const Folder& folder, Durability durability) {
    if (durability == Durability::synced && folder.descriptor() >= 0) {
        ::fsync(folder.descriptor());
    }
}

std::error_code replaceWhole(const fs::path& file, std::string_view content, Durability durability) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const std::optional<Place> target =
        resolve(std::make_shared<const Folder>(file.parent_path()), file.filename().string(), true);
    if (!target) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    std::string temporary;
    error = writeBeside(*target, content, durability, temporary);
    if (!error) {
        error = renameOver(target->beside(temporary), target->name);
        if (error) {
            ::unlinkat(target->folder->descriptor(), temporary.c_str(), 0);
        }
    }
    syncFolder(*target->folder, durability);
    return error;
}

void setFaultPoint(FaultPoint point) {
    installedPoint = point;
}

std::error_code faultPoint(Step step) {
    const int refusal = installedPoint ? installedPoint(step) : 0;
    return refusal == 0 ? std::error_code() : std::error_code(refusal, std::generic_category());
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    if (folder.empty()) {
        throw std::runtime_error("the documents folder's path is empty");
    }
    fs::create_directories(folder, error);
    descriptor = error ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        const std::string reason = error ? error.message() : lastError().message();
        throw std::runtime_error(fmt::format("cannot keep the saved files in {}: {}", folder.string(), reason));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const std::error_code refusal = lastError();
        ::close(descriptor);
        throw std::runtime_error(refusal == std::errc::resource_unavailable_try_again
                                     ? fmt::format("{} is in use by another copy of the program", folder.string())
                                     : fmt::format("cannot lock {}: {}", folder.string(), refusal.message()));
    }
}

FolderLock::~FolderLock() {
    ::close(descriptor);
}

fs::path installedResources() {
    const SdlPointer<char, SDL_free> programFolder(checked(SDL_GetBasePath(), "cannot find the program's folder"));
    return (fs::path(programFolder.get()) / "../share/quorvane").lexically_normal();
}

fs::path dataFolder(const std::string& name) {
    return userFolder("XDG_DATA_HOME", ".local/share") / name;
}

fs::path stateFolder(const std::string& name) {
    return userFolder("XDG_STATE_HOME", ".local/state") / name;
}

} // namespace backend
