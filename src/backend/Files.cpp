#include "backend/Files.h"

#include "backend/Sdl.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace backend {

namespace fs = std::filesystem;

namespace {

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

std::error_code replaceWhole(const fs::path& file, std::string_view content, Durability durability) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);

    const fs::path temporary = file.string() + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return lastError();
    }
    error = writeAll(descriptor, content, durability);
    if (::close(descriptor) != 0 && !error) {
        error = lastError();
    }
    if (!error) {
        fs::rename(temporary, file, error);
    }
    if (error) {
        ::unlink(temporary.c_str());
    }
    return error;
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
