#pragma once

#include "backend/Files.h"
#include "platform/System.h"
#include "platform/TableStore.h"

#include <set>

namespace backend {

/// The documents folder. Files that must change together are written as one unit: each new content to a
/// temporary file, then a commit record that names them, then the renames, then the record is removed. A start
/// that finds a record finishes its renames.
class JsonStore final : public platform::TableStore {
public:
    /// Far above any real record.
    static constexpr std::size_t largestFile = std::size_t{1} << 20;
    /// Copies of unreadable files: the newest is ".bad", older ones ".bad.1" and on, and the oldest go.
    static constexpr int keptCopies = 5;
    static constexpr std::string_view commitRecord = "saving.commit";

    /// Finishes a unit that a kill interrupted, and drops the temporary files of any other, before anything is
    /// read. The process must be the folder's only user.
    JsonStore(std::filesystem::path folder, platform::Log& log, Durability durability = Durability::synced);

    std::optional<platform::Value> load(const std::string& file, Shape shape) override;

protected:
    void saveAll(const Files& files) override;

private:
    struct Replacement {
        std::string file;
        std::filesystem::path target;
        std::filesystem::path temporary;
    };

    /// Writes the temporary files, and the commit record when there are several. Nothing when one failed.
    std::optional<std::vector<Replacement>> writeUnit(const Files& files);
    /// Renames the temporary files over their targets, and removes the record.
    void commitUnit(const std::vector<Replacement>& unit);
    static std::set<std::filesystem::path> foldersOf(const std::vector<Replacement>& unit);
    void finishUnit();
    /// Moves an unreadable file out of the way of the next save. Returns false when it has to stay.
    bool setAside(const std::string& file, std::string_view fault);
    /// Keeps a copy of a file that is mended as it is read. Returns false when none could be made.
    bool keepCopy(const std::string& file, std::string_view bytes);
    /// Moves the older copies of a file up by one, dropping the oldest. Returns the name for the newest, or
    /// nothing when a copy is in the way.
    std::optional<std::filesystem::path> freeCopyName(const std::filesystem::path& target) const;
    bool isWritable(const std::string& file);
    /// Writes the record of a unit, and syncs it.
    std::error_code writeCommitRecord(const std::vector<Replacement>& unit);
    void logFailure(const std::string& file, const std::error_code& error);

    std::filesystem::path folder;
    platform::Log& log;
    Durability durability;
    std::set<std::string> unreadable; ///< Files that are still in place, and must not be overwritten.
    std::set<std::string> leftAlone;  ///< Files that are not regular, and are neither read nor written.
};

} // namespace backend
