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
#include <pwd.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace backend {

namespace fs = std::filesystem;

namespace {

/// A descriptor that closes when it goes.
class Descriptor {
public:
    explicit Descriptor(long handle) : handle(static_cast<int>(handle)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (handle >= 0) {
            ::close(handle);
        }
    }

    int get() const { return handle; }
    /// Closes now, so that a failure to close, which can be a write's, is heard.
    void close(const fs::path& where) {
        // Closing is never tried again: the descriptor is gone whatever it answers.
        const int closed = ::close(std::exchange(handle, -1));
        verdict(closed, errno, where, {EINTR});
    }

private:
    int handle;
};

void writeAll(const Descriptor& file, const fs::path& where, std::string_view content, Durability durability) {
    while (!content.empty()) {
        content.remove_prefix(
            require(std::nullopt, where, [&] { return ::write(file.get(), content.data(), content.size()); }));
    }
    if (durability == Durability::synced) {
        require(std::nullopt, where, [&] { return ::fsync(file.get()); });
    }
}

/// Unique within the machine for the life of the process, so that two writers never share a temporary file.
std::string temporaryName(const std::string& target) {
    static std::atomic<unsigned> written{0};
    return fmt::format("{}.{}-{}.tmp", target, ::getpid(), ++written);
}

/// Gives a new file the mode and owner of the one that it replaces.
void keepModeAndOwner(const Descriptor& file, const fs::path& where, const struct stat& old) {
    struct stat made {};
    require(Step::lookAt, where, [&] { return ::fstat(file.get(), &made); });
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        // Only root may give a file away, and others a group that they are in; otherwise the file stays the
        // process's own, as any file that it makes.
        attempt(std::nullopt, where, [&] { return ::fchown(file.get(), old.st_uid, old.st_gid); }, {EPERM});
    }
    // After the owner, since a change of owner clears the set-id bits.
    require(std::nullopt, where, [&] { return ::fchmod(file.get(), old.st_mode & 07777); });
}

/// The XDG rule: the variable counts only when it holds an absolute path.
fs::path userFolder(const char* variable, const char* withinHome) {
    if (const char* chosen = std::getenv(variable); chosen && fs::path(chosen).is_absolute()) {
        return chosen;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / withinHome;
}

/// A user's name, or their number when the system has no name for it.
std::string userName(uid_t user) {
    constexpr std::size_t room = 4096;
    std::array<char, room> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    return ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found
               ? std::string(found->pw_name)
               : fmt::format("user {}", user);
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
    case EntryKind::link:
    case EntryKind::folder:
    case EntryKind::other:
        return {Kind::irregular};
    case EntryKind::regular:
        break;
    }
    const fs::path where = file.path();
    const Called opened = attempt(Step::open, where, [&] {
        return ::openat(file.folder->descriptor(), file.name.c_str(),
                        O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    });
    if (opened.isAbsent()) {
        return {Kind::absent};
    }
    const Descriptor descriptor(opened.result);
    struct stat found {};
    require(Step::lookAt, where, [&] { return ::fstat(descriptor.get(), &found); });
    if (!S_ISREG(found.st_mode)) {
        return {Kind::irregular};
    }
    if (static_cast<std::size_t>(found.st_size) > limit) {
        return {Kind::tooLarge};
    }
    Reading reading{Kind::content};
    std::array<char, 16384> buffer{};
    while (const long count =
               require(Step::read, where, [&] { return ::read(descriptor.get(), buffer.data(), buffer.size()); })) {
        reading.content.append(buffer.data(), count);
        // The file may have grown since it was looked at.
        if (reading.content.size() > limit) {
            return {Kind::tooLarge};
        }
    }
    return reading;
}

void writeBeside(const Place& target, std::string_view content, Durability durability, std::string& temporary) {
    const int folder = target.folder->descriptor();
    // Whatever stands at a name, a folder or a pipe as much as a file, is passed over for the next.
    constexpr int namesTried = 100;
    std::string name;
    Called created;
    for (int tried = 1;; ++tried) {
        name = temporaryName(target.name);
        created = attempt(Step::write, target.beside(name).path(),
                          [&] {
                              return ::openat(folder, name.c_str(),
                                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
                          },
                          {EEXIST});
        if (created.isDone() || created.isAbsent() || tried == namesTried) {
            break;
        }
    }
    const Place written = target.beside(name);
    if (!created.isDone()) {
        // Nothing at the name of a file that is being made: its folder has gone.
        throw DiskFault(created.isAbsent() ? target.folder->path() : written.path(), created.refusal);
    }
    try {
        Descriptor file(created.result);
        struct stat old {};
        if (attempt(Step::lookUp, target.path(),
                    [&] { return ::fstatat(folder, target.name.c_str(), &old, AT_SYMLINK_NOFOLLOW); })
                .isDone() &&
            S_ISREG(old.st_mode)) {
            keepModeAndOwner(file, written.path(), old);
        }
        writeAll(file, written.path(), content, durability);
        file.close(written.path());
    } catch (const DiskFault&) {
        removeLeftover(written);
        throw;
    }
    temporary = name;
}

void renameOver(const Place& from, const std::string& to, Step step) {
    const int folder = from.folder->descriptor();
    require(step, from.path(), [&] { return ::renameat(folder, from.name.c_str(), folder, to.c_str()); });
}

bool renameUnder(const Place& from, const std::string& to, Step step) {
    const int folder = from.folder->descriptor();
    const Called renamed = attempt(
        step, from.path(), [&] { return ::renameat2(folder, from.name.c_str(), folder, to.c_str(), RENAME_NOREPLACE); },
        {EEXIST, EINVAL, ENOSYS});
    if (renamed.isDone() || renamed.refusal == std::errc::file_exists) {
        return renamed.isDone();
    }
    if (renamed.isAbsent()) {
        throw DiskFault(from.path(), renamed.refusal);
    }
    // A file system that cannot refuse by itself: the process is the folder's only user, so a look first is enough.
    if (kindOf(from.beside(to)) != EntryKind::absent) {
        return false;
    }
    renameOver(from, to, step);
    return true;
}

bool removeEntry(const Place& place, bool isFolder) {
    const Called removed =
        attempt(Step::remove, place.path(),
                [&] { return ::unlinkat(place.folder->descriptor(), place.name.c_str(), isFolder ? AT_REMOVEDIR : 0); },
                {ENOTEMPTY, EEXIST});
    return removed.isDone() || removed.isAbsent();
}

void removeLeftover(const Place& place) noexcept {
    try {
        removeEntry(place);
    } catch (const DiskFault&) {
        // Only the store's own temporary file stays, which no record names.
    }
}

void syncFolder(const Folder& folder, Durability durability) {
    if (durability == Durability::synced && !folder.isAbsent()) {
        require(std::nullopt, folder.path(), [&] { return ::fsync(folder.descriptor()); });
    }
}

std::error_code replaceWhole(const fs::path& file, std::string_view content, Durability durability) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    try {
        const std::optional<Place> target =
            resolve(std::make_shared<const Folder>(file.parent_path()), file.filename().string(), true);
        if (!target || target->folder->isAbsent()) {
            return std::make_error_code(std::errc::no_such_file_or_directory);
        }
        std::string temporary;
        writeBeside(*target, content, durability, temporary);
        try {
            renameOver(target->beside(temporary), target->name);
        } catch (const DiskFault&) {
            removeLeftover(target->beside(temporary));
            throw;
        }
        syncFolder(*target->folder, durability);
    } catch (const DiskFault& fault) {
        return fault.error();
    }
    return {};
}

std::string describe(const DiskFault& fault) {
    const std::error_code error = fault.error();
    // The look only adds words to a line that is given anyway.
    struct stat found {};
    if ((error != std::errc::permission_denied && error != std::errc::operation_not_permitted) ||
        ::lstat(fault.where().c_str(), &found) != 0) {
        return error.message();
    }
    return found.st_uid == ::geteuid()
               ? fmt::format("{} (it is this user's own, and its mode does not allow that)", error.message())
               : fmt::format("{} (it belongs to {}, and this program runs as {})", error.message(),
                             userName(found.st_uid), userName(::geteuid()));
}

FolderLock::FolderLock(const fs::path& folder) {
    if (folder.empty()) {
        throw std::runtime_error("the documents folder's path is empty");
    }
    try {
        locked = retried([&] {
            std::error_code error;
            fs::create_directories(folder, error);
            auto opened = std::make_shared<const Folder>(folder);
            if (opened->isAbsent()) {
                throw DiskFault(folder, error ? error : std::make_error_code(std::errc::no_such_file_or_directory));
            }
            const Called held = attempt(
                std::nullopt, folder, [&] { return ::flock(opened->descriptor(), LOCK_EX | LOCK_NB); }, {EWOULDBLOCK});
            if (!held.isDone()) {
                throw std::runtime_error(fmt::format("{} is in use by another copy of the program", folder.string()));
            }
            return opened;
        });
    } catch (const DiskFault& fault) {
        throw std::runtime_error(
            fmt::format("cannot keep the saved files in {}: {}", folder.string(), describe(fault)));
    }
}

// The lock goes with the last handle of the folder.
FolderLock::~FolderLock() = default;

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
