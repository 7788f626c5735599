#pragma once

#include "backend/Font.h"
#include "platform/Resources.h"

#include <filesystem>
#include <map>

namespace backend {

/// The resources on disk. Pictures and fonts stay in memory once they are loaded.
class ResourceFolder final : public platform::Resources {
public:
    static constexpr const char* defaultFont = "Fonts/1.ttf";

    /// Throws `ResourceError` when there is no such folder.
    explicit ResourceFolder(std::filesystem::path root);

    std::string readFile(const std::string& path) override;
    const platform::Picture& loadPicture(const std::string& path) override;
    /// Decodes the files at the same time, each on a thread of its own.
    void loadPictures(const std::vector<std::string>& paths) override;
    double textWidth(const std::string& fontPath, std::string_view line) override;
    double lineHeight(const std::string& fontPath) override;

    /// The bytes of a sound, which must at least begin as an MP3 file does.
    std::string readSound(const std::string& path);
    /// Of a picture that this folder has loaded.
    static const Bitmap& bitmapOf(const platform::Picture& picture);
    Font& font(const std::string& path);

    const std::filesystem::path& root() const { return folder; }

private:
    struct LoadedPicture : platform::Picture {
        Bitmap bitmap;
    };

    std::filesystem::path locate(const std::string& path) const;
    /// Safe on any thread. Throws `ResourceError`.
    Bitmap decode(const std::string& path) const;
    const platform::Picture& keep(const std::string& path, Bitmap bitmap);

    std::filesystem::path folder;
    std::map<std::string, LoadedPicture> pictures;
    std::map<std::string, Font> fonts;
};

} // namespace backend
