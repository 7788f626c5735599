#pragma once

#include "platform/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Whole records as JSON files in the documents folder.
class TableStore {
public:
    enum class Shape { record, array };

    /// The saves made while one lives are held back, and written as one unit when the outermost ends: after a
    /// kill at any moment, all of them are stored or none is. Changes nest.
    class Change {
    public:
        explicit Change(TableStore& store) : store(store) { ++store.openChanges; }
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        ~Change() {
            if (--store.openChanges == 0) {
                store.saveHeld();
            }
        }

    private:
        TableStore& store;
    };

    virtual ~TableStore() = default;

    /// Nothing when no file is stored. A file that is not JSON, of another shape, too large or not a regular
    /// file counts as not stored; the bytes of the first three are kept under its name plus ".bad". A file that
    /// exists and cannot be read throws `ResourceError`, and nothing is saved after that.
    virtual std::optional<Value> load(const std::string& file, Shape shape) = 0;
    /// Replaces the file whole or not at all, at once or when the open change ends. A failure is logged, and the
    /// game goes on; what failed is written again with the next save.
    void save(const std::string& file, const Value& value);
    /// Whether a file of this value could be saved and read back.
    virtual bool fits(const Value& value) const = 0;
    /// Before the game mends a value of its own that it never writes, keeps the file as `load` read it under a copy's
    /// name and logs `why`, so that no value edited by hand goes without a copy. Should no copy be had, the file is
    /// set aside before its name is saved to, and no unit is written without it until it is.
    virtual void keepAsRead(const std::string& file, std::string_view why) = 0;

protected:
    using Files = std::vector<std::pair<std::string, Value>>;

    /// Replaces all the files, or none of them.
    virtual void saveAll(const Files& files) = 0;

private:
    void saveHeld();

    int openChanges = 0;
    Files held; ///< The last value of each file saved within the open change, in the order of their first saves.
};

} // namespace platform
