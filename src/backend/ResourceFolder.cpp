#include "backend/ResourceFolder.h"

#include "backend/Files.h"
#include "backend/QuietErrors.h"
#include "backend/Sdl.h"
#include "platform/ResourceError.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace backend {

using platform::ResourceError;

namespace {

/// Where the first frame of an MP3 file begins: after its tag, if it has one.
std::size_t audioStart(std::string_view bytes) {
    constexpr std::size_t tagHeader = 10;
    constexpr unsigned char hasFooter = 0x10;
    if (!bytes.starts_with("ID3") || bytes.size() < tagHeader) {
        return 0;
    }
    // Seven bits to a byte, so that no byte of the size looks like the start of a frame.
    std::size_t size = 0;
    for (const char byte : bytes.substr(tagHeader - 4, 4)) {
        size = (size << 7) | (static_cast<unsigned char>(byte) & 0x7fU);
    }
    return tagHeader + size + ((static_cast<unsigned char>(bytes[5]) & hasFooter) != 0 ? tagHeader : 0);
}

/// The length of the MPEG audio frame whose header begins at `at`, or 0 where none begins.
std::size_t frameLength(std::string_view bytes, std::size_t at) {
    // Kilobits a second by the header's index, for MPEG-1 and then MPEG-2 and 2.5, for layers I, II and III.
    static constexpr std::array<std::array<std::array<int, 15>, 3>, 2> bitrates{{
        {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
          {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
          {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}},
        {{{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
          {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
          {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}},
    }};
    static constexpr std::array<int, 3> mpeg1Rates{44100, 48000, 32000};
    constexpr std::size_t headerSize = 4;
    if (at + headerSize > bytes.size()) {
        return 0;
    }
    const auto bits = [&](std::size_t byte, int shift, unsigned mask) {
        return static_cast<int>((static_cast<unsigned char>(bytes[at + byte]) >> shift) & mask);
    };
    const int version = bits(1, 3, 3); // 3 for MPEG-1, 2 for MPEG-2, 0 for MPEG-2.5
    const int layer = 4 - bits(1, 1, 3);
    const int bitrateIndex = bits(2, 4, 15);
    const int rateIndex = bits(2, 2, 3);
    // Free bitrates, which no encoder of ours writes, would need the next frame to be searched for.
    const bool isHeader = bits(0, 0, 0xff) == 0xff && bits(1, 5, 7) == 7 && version != 1 && layer <= 3 &&
                          bitrateIndex > 0 && bitrateIndex < 15 && rateIndex < 3;
    if (!isHeader) {
        return 0;
    }
    const bool isMpeg1 = version == 3;
    const int bitrate = 1000 * bitrates.at(isMpeg1 ? 0 : 1).at(layer - 1).at(bitrateIndex);
    const int rate = mpeg1Rates.at(rateIndex) >> (isMpeg1 ? 0 : version == 2 ? 1 : 2);
    const int padding = bits(2, 1, 1);
    if (layer == 1) {
        constexpr int slotBytes = 4;
        const int length = (12 * bitrate / rate + padding) * slotBytes;
        return static_cast<std::size_t>(length);
    }
    const int samplesPerEighth = layer == 3 && !isMpeg1 ? 72 : 144;
    const int length = samplesPerEighth * bitrate / rate + padding;
    return static_cast<std::size_t>(length);
}

/// Whether the first frames of the audio follow one another, as they do in a file that can be played. A file cut
/// short still plays the frames that it has.
bool isMpegAudio(std::string_view bytes) {
    constexpr int framesChecked = 3;
    std::size_t at = audioStart(bytes);
    for (int frame = 0; frame < framesChecked && at < bytes.size(); ++frame) {
        const std::size_t length = frameLength(bytes, at);
        if (length == 0) {
            // A tag of the older kind may close the file.
            return frame > 0 && bytes.substr(at).starts_with("TAG");
        }
        at += length;
    }
    return at > audioStart(bytes);
}

} // namespace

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
    if (!isMpegAudio(bytes)) {
        throw ResourceError(path + ": it is not an MP3 file, or its first frames are damaged");
    }
    return bytes;
}

const platform::Picture& ResourceFolder::loadPicture(const std::string& path) {
    if (const auto found = pictures.find(path); found != pictures.end()) {
        return found->second;
    }
    const QuietStandardError quiet;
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
    // Until every thread has been waited for, however many of them fail.
    const QuietStandardError quiet;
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
