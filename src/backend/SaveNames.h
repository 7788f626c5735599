#pragma once

#include <string_view>

namespace backend {

/// The name of the record that a unit of several files is committed by.
inline constexpr std::string_view commitRecordName = "saving.commit";

/// A name that the store gives its own entries, which is never a saved file: the record, a temporary file, a copy.
bool isOwnName(std::string_view name);
/// A name under which the game saves a file: one entry's name that ends in ".json", and none of the store's own.
bool isSaveName(std::string_view name);
/// A temporary file that the store may have left: one for a saved file, a copy of one, or the record.
bool isOwnTemporary(std::string_view name);

} // namespace backend
