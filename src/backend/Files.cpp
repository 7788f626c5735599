#include "backend/Files.h"

#include "backend/Sdl.h"

#include <array>
#include <atomic>
#include <cerrno>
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
std::string temporaryName(const fs::path& target) {
    static std::atomic<unsigned> written{0};
    return fmt::format("{}.{}-{}.tmp", target.filename().string(), ::getpid(), ++written);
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

Reading readRegular(const fs::path& file, std::size_t limit) {
    using Kind = Reading::Kind;
    struct stat found {};
    // Looked at before it is opened, since opening a device or a pipe may block or have effects of its own.
    if (::stat(file.c_str(), &found) != 0) {
        return {errno == ENOENT ? Kind::absent : Kind::failed};
    }
    if (!S_ISREG(found.st_mode)) {
        return {Kind::irregular};
    }
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        return {errno == ENOENT ? Kind::absent : Kind::failed};
    }
    Reading reading{Kind::content};
    if (::fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
        reading.kind = Kind::irregular;
    } else if (static_cast<std::size_t>(found.st_size) > limit) {
        reading.kind = Kind::tooLarge;
    }
    std::array<char, 16384> buffer{};
    while (reading.kind == Kind::content) {
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count == 0) {
            break;
        }
        if (count < 0 && errno != EINTR) {
            reading.kind = Kind::failed;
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

fs::path linkTarget(const fs::path& file) {
    // A loop of links is given up after as many steps as the system itself takes.
    constexpr int longestChain = 40;
    fs::path current = file;
    std::error_code error;
    for (int step = 0; step < longestChain && fs::is_symlink(current, error); ++step) {
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            break;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current;
}

std::error_code writeBeside(const fs::path& target, std::string_view content, Durability durability,
                            fs::path& temporary) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    temporary = target.parent_path() / temporaryName(target);
    faultPoint(Step::write);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return lastError();
    }
    error = writeAll(descriptor, content, durability);
    if (::close(descriptor) != 0 && !error) {
        error = lastError();
    }
    if (error) {
        ::unlink(temporary.c_str());
    }
    return error;
}

std::error_code renameOver(const fs::path& from, const fs::path& to) {
    faultPoint(Step::rename);
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

void syncFolder(const fs::path& folder, Durability durability) {
    if (durability != Durability::synced) {
        return;
    }
    if (const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

std::error_code replaceWhole(const fs::path& file, std::string_view content, Durability durability) {
    const fs::path target = linkTarget(file);
    fs::path temporary;
    std::error_code error = writeBeside(target, content, durability, temporary);
    if (!error) {
        error = renameOver(temporary, target);
        if (error) {
            ::unlink(temporary.c_str());
        }
    }
    syncFolder(target.parent_path(), durability);
    return error;
}

void setFaultPoint(FaultPoint point) {
    installedPoint = point;
}

void faultPoint(Step step) {
    if (installedPoint) {
        installedPoint(step);
    }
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
