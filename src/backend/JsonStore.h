#pragma once

#include "backend/Files.h"
#include "backend/SaveNames.h"
#include "platform/System.h"
#include "platform/TableStore.h"

#include <functional>
#include <map>
#include <set>

namespace backend {

/// The documents folder. Files that must change together are written as one unit: each new content to a
/// temporary file, then a commit record that names them, then the renames, then the record is removed. A start
/// that finds a record finishes its renames. A unit that fails at any step is held, and written again whole with
/// the next one. Every entry is reached by its bare name through one open handle of the folder, and only a saved
/// file that is a symbolic link leads out of it, to its target. Only its own files are ever removed or replaced.
///
/// Every call of the file system that fails for any reason but that nothing is at its name is a fault of the disk,
/// never a kind of file. At the start such a fault is tried again; should it last, the store refuses to go on with a
/// `ResourceError` that names the file, and saves nothing from then on, so that the next start finds every file as it
/// was. While saving, it fails the unit, which is held.
class JsonStore final : public platform::TableStore {
public:
    /// Far above any real record. Nothing larger is written, since it would not be read back.
    static constexpr std::size_t largestFile = std::size_t{1} << 20;
    /// Copies of unreadable files: the newest is ".bad", older ones ".bad.1" and on, and the oldest go.
    static constexpr int keptCopies = 5;
    static constexpr std::string_view commitRecord = commitRecordName;

    /// Finishes a unit that a kill interrupted, and drops the temporary files of any other, before anything is
    /// read. The process must be the folder's only user. Throws `ResourceError` when the unit cannot be finished.
    JsonStore(const std::filesystem::path& folder, platform::Log& log, Durability durability = Durability::synced);
    /// The same on a folder that is already open, such as the one that a `FolderLock` holds.
    JsonStore(std::shared_ptr<const Folder> folder, platform::Log& log, Durability durability = Durability::synced);

    std::optional<platform::Value> load(const std::string& file, Shape shape) override;
    bool fits(const platform::Value& value) const override;
    void keepAsRead(const std::string& file, std::string_view why) override;
    /// At the end of a run: writes a unit that is still held once more. When it still cannot be written, returns the
    /// line that says which file was not saved, and why.
    std::optional<std::string> finalSave();

protected:
    void saveAll(const Files& files) override;

private:
    struct Replacement {
        std::string file;
        Place target;
        std::string content;
        std::string temporary;
    };

    /// How a saved file can be written.
    struct Placing {
        enum class Kind { placed, leftAlone, held };

        Kind kind = Kind::placed;
        std::optional<Place> target; ///< For `placed`.
    };

    /// Refuses to go on: nothing is saved from now on, and the line goes up to the program, which ends with it.
    [[noreturn]] void stop(const std::string& line);
    /// Reads a saved file once, or finds why it is not to be read.
    Reading readSave(const std::string& file);
    /// Where another saved file leads, or nothing when that cannot be found out now.
    std::optional<Place> reachOther(const std::string& name) const;
    /// Whether a file leads to an entry that another saved file leads to as well, which neither may then write.
    bool isShared(const std::string& file, const Place& target) const;
    /// Whether the folder holds no saved file yet: only then is a folder that a link leads into made for it.
    bool holdsNoSave() const;
    /// Writes all the files or leaves them as they were. False when the unit has not been wholly written.
    bool writeUnit(const Files& files);
    /// The files to write, with their places and contents; nothing when the unit cannot be written at all.
    std::optional<std::vector<Replacement>> prepareUnit(const Files& files);
    bool renameUnit(const std::vector<Replacement>& unit);
    static std::vector<const Place*> targetsOf(const std::vector<Replacement>& unit);
    /// Writes the record of a unit, and syncs it.
    void writeCommitRecord(const std::vector<Replacement>& unit);
    /// Takes a folder out of the record's way: an empty one is removed, any other is kept under another name.
    void clearCommitRecord();
    /// Finishes what a kill left, then clears the temporary files that nothing names.
    void start();
    /// Renames what the record names, if there is one, and says so in `isRecorded`.
    void finishUnit(bool& isRecorded);
    /// Stops on a recorded unit that cannot be finished, and leaves it for the next start.
    [[noreturn]] void refuseToFinish(std::string_view fault);
    /// The renames that a record asks for, when it names only what this store could have written.
    std::optional<std::vector<std::pair<Place, Place>>> recordedRenames(std::string_view record);
    /// Removes the temporary files that no unit names any longer, here and beside the targets of links.
    void removeTemporaries();
    /// A copy of a saved file that was kept, or why none could be.
    struct Copy {
        std::optional<std::string> name;
        std::string failure;
    };
    /// Puts a copy of what a file's name leads to under the next copy's name; false when something stood there.
    using PutCopy = std::function<bool(const Place& target, const std::string& name)>;
    Copy copyAside(const std::string& file, const PutCopy& put) const;
    /// Moves an unreadable file out of the way of the next save. Returns false when it has to stay.
    bool setAside(const std::string& file, std::string_view fault);
    /// Keeps a copy of a file that is mended as it is read, and logs `why`. Returns false when none could be made.
    bool keepCopy(const std::string& file, std::string_view bytes, std::string_view why);
    /// Moves the older copies of a file up by one, dropping the oldest. Returns the name for the newest, or
    /// nothing when a copy is in the way.
    std::optional<std::string> freeCopyName(const Place& target) const;
    /// Where a file is saved, whether it must not be written, or whether its unit must wait.
    Placing writablePlace(const std::string& file);
    void logFailure(std::string_view file, std::string_view reason);

    std::filesystem::path folderPath;
    std::shared_ptr<const Folder> folder;
    platform::Log& log;
    Durability durability;
    Files pending;                             ///< The files of a unit that failed, written with the next.
    std::string pendingFault;                  ///< Why it failed: the line that was logged.
    std::map<std::string, std::string> asRead; ///< The bytes of each file as it was read, until it is saved.
    std::vector<Place> leftOver;      ///< Temporary files of a unit that failed, which a later record no longer names.
    std::set<std::string> unreadable; ///< Files that are still in place, and must not be overwritten.
    std::set<std::string> leftAlone;  ///< Files that are not regular, and are neither read nor written.
    /// Files whose folder was there when they were read. Should a linked one's folder go, its unit waits for it to
    /// come back: a new empty folder in its place would part the file from the rest of the player's.
    std::set<std::string> reached;
    /// Whether no saved file was there at the start, when a link may lead into a folder that is yet to be made.
    bool isFirstStart = false;
    bool isStopped = false; ///< After a refusal, nothing is saved.
};

} // namespace backend
