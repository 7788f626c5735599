#pragma once

#include "platform/Value.h"

#include <functional>
#include <string>

namespace Data {

/// What a file is saved with. `whole` keeps the fields of the file that the game does not use, for a version that
/// does, as long as the file can be stored with them; past that only `own` is saved, the game's fields alone, and
/// the rest is dropped and logged. What does not fit is the extra, never the player's progress.
platform::Value keptWhileItFits(const std::string& file, platform::Value whole,
                                const std::function<platform::Value()>& own);

} // namespace Data
