#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace backend {

/// An open folder. Names are looked up in it, whatever later becomes of its path. Every call on it that meets a
/// fault of the disk throws `DiskFault`.
class Folder {
public:
    /// A folder that is not there gives a handle that holds nothing.
    explicit Folder(std::filesystem::path path);
    /// A folder reached from another one's handle, never by its path; `make` makes what is missing of it.
    Folder(const Folder& base, const std::filesystem::path& relative, bool make);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    int descriptor() const { return handle; }
    const std::filesystem::path& path() const { return where; }
    bool isAbsent() const { return handle < 0; }
    /// Whether two handles are of one folder, whatever paths led to them.
    bool isSame(const Folder& other) const { return device == other.device && inode == other.inode; }
    /// The names that it holds, "." and ".." aside.
    std::vector<std::string> names() const;

private:
    void identify();

    std::filesystem::path where;
    int handle = -1;
    dev_t device = 0;
    ino_t inode = 0;
};

/// A name in a folder: one entry, never a path.
struct Place {
    std::shared_ptr<const Folder> folder;
    std::string name;

    /// Another name in the same folder.
    Place beside(std::string other) const { return {folder, std::move(other)}; }
    std::filesystem::path path() const { return folder->path() / name; }
    /// Whether both name one entry of one folder.
    bool isSame(const Place& other) const { return name == other.name && folder->isSame(*other.folder); }
};

/// A name of one entry: not empty, without '/', and neither "." nor "..".
bool isBareName(std::string_view name);

/// Where the content of a name in a folder lives: the end of its chain of symbolic links, which may not exist
/// yet, in a folder that may not exist either. This is the one way that leads out of a folder; a relative link is
/// followed from the folder that holds it. Nothing for a name that is not bare, or a chain that ends in a name
/// that is not. `make` makes a folder at its end that is missing.
std::optional<Place> resolve(const std::shared_ptr<const Folder>& folder, const std::string& name, bool make = false);

/// What an entry is, without following a link. A name in a folder that is not there is absent.
enum class EntryKind { absent, regular, link, folder, other };
EntryKind kindOf(const Place& place);

/// The name of a file that this process writes before renaming it to `target`: "<target>.<pid>-<n>.tmp".
bool isTemporaryName(std::string_view name, std::string_view target);
/// The name that a temporary file of this form is for, or nothing when the name is of another form.
std::optional<std::string_view> temporaryFor(std::string_view name);

} // namespace backend
