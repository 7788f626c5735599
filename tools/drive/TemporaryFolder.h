/*
 * Makes a uniquely named folder on construction and deletes it on destruction, so its life is that
 * of the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace drive {

/// An empty folder that is removed with all that is in it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        // `mkdtemp` writes the name it chose over the X's, so `pattern` then holds the real path.
        std::string pattern = parent / "quorvane-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a folder like " + pattern);
        }
        folder = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // An error code keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace drive
