#include "backend/ResourceFolder.h"

#include "backend/Files.h"
#include "backend/Sdl.h"
#include "platform/ResourceError.h"

#include <SDL_image.h>
#include <algorithm>
#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace backend {

using platform::ResourceError;

ResourceFolder::ResourceFolder(std::filesystem::path root) : folder(std::move(root)) {
    if (std::error_code error; !std::filesystem::is_directory(folder, error)) {
        throw ResourceError(folder.string() + ": the resource folder is missing");
    }
    // Once done, decoding touches no state of SDL_image's that is shared between threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
#if defined(__GLIBC__)
    // A decoded picture is copied and freed at once. Left to itself, the allocator would take that as a reason to
    // keep blocks of that size in each decoding thread's own heap, where some ten megabytes would stay for good.
    // Blocks of a megabyte and more are mapped on their own instead, and go back to the system when freed.
    constexpr int ownMapping = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMapping);
#endif
}

std::filesystem::path ResourceFolder::locate(const std::string& path) const {
    if (std::error_code error; !std::filesystem::is_regular_file(folder / path, error)) {
        throw ResourceError(path + ": the file is missing from " + folder.string());
    }
    return folder / path;
}

std::string ResourceFolder::readFile(const std::string& path) {
    std::optional<std::string> content = readWhole(locate(path));
    if (!content) {
        throw ResourceError(path + ": the file cannot be read");
    }
    return std::move(*content);
}

std::string ResourceFolder::readSound(const std::string& path) {
    std::string bytes = readFile(path);
    if (!bytes.starts_with("ID3") && !bytes.starts_with('\xff')) {
        throw ResourceError(path + ": it is not an MP3 file");
    }
    return bytes;
}

const platform::Picture& ResourceFolder::loadPicture(const std::string& path) {
    if (const auto found = pictures.find(path); found != pictures.end()) {
        return found->second;
    }
    return keep(path, decode(path));
}

void ResourceFolder::loadPictures(const std::vector<std::string>& paths) {
    // SDL frees what it keeps for each thread, such as its last error, only for threads of its own.
    const auto decodeOnThread = [this](const std::string& path) {
        const struct ThreadEnd {
            ~ThreadEnd() { SDL_TLSCleanup(); }
        } end;
        return decode(path);
    };
    std::vector<std::pair<std::string, std::future<Bitmap>>> decoding;
    for (const std::string& path : paths) {
        const bool isStarted =
            std::ranges::any_of(decoding, [&](const auto& started) { return started.first == path; });
        if (!pictures.contains(path) && !isStarted) {
            decoding.emplace_back(path, std::async(std::launch::async, decodeOnThread, path));
        }
    }
    // The first of the paths that fails is the one reported, and the other threads are waited for.
    for (auto& [path, bitmap] : decoding) {
        keep(path, bitmap.get());
    }
}

Bitmap ResourceFolder::decode(const std::string& path) const {
    const SurfacePointer surface(IMG_Load(locate(path).c_str()));
    if (!surface) {
        throw ResourceError(path + ": " + SDL_GetError());
    }
    return Bitmap(*surface);
}

const platform::Picture& ResourceFolder::keep(const std::string& path, Bitmap bitmap) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    return pictures[path] = {{path, width, height}, std::move(bitmap)};
}

const Bitmap& ResourceFolder::bitmapOf(const platform::Picture& picture) {
    return static_cast<const LoadedPicture&>(picture).bitmap;
}

Font& ResourceFolder::font(const std::string& path) {
    if (const auto found = fonts.find(path); found != fonts.end()) {
        return found->second;
    }
    const std::string name = path.empty() ? defaultFont : path;
    return fonts.try_emplace(path, locate(name), name).first->second;
}

double ResourceFolder::textWidth(const std::string& fontPath, std::string_view line) {
    return font(fontPath).width(std::string(line));
}

double ResourceFolder::lineHeight(const std::string& fontPath) {
    return font(fontPath).lineHeight();
}

} // namespace backend
