#pragma once

#include "platform/Value.h"

#include <optional>
#include <string>

namespace platform {

/// Whole records as JSON files in the documents folder.
class TableStore {
public:
    enum class Shape { record, array };

    virtual ~TableStore() = default;

    /// Nothing when no file is stored. A file that is unreadable or of another shape counts as not stored,
    /// and its bytes are kept under its name plus ".bad".
    virtual std::optional<Value> load(const std::string& file, Shape shape) = 0;
    /// Replaces the file whole or not at all. A failure is logged, and the game goes on.
    virtual void save(const std::string& file, const Value& value) = 0;
};

} // namespace platform
