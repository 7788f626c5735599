/*
 * Tells from the text of a name alone whether it belongs to the store or to the game. A temporary
 * file may stand for a copy, so such a name is peeled from the outside: first the temporary's
 * target, then what that is a copy of, which must be a saved file's name.
 */
#include "backend/SaveNames.h"

#include "backend/Folder.h"

#include <algorithm>

namespace backend {

namespace {

/// A set-aside copy: "<name>.bad", or "<name>.bad.<age>". Returns the name that it is a copy of.
std::optional<std::string_view> copyOf(std::string_view name) {
    constexpr std::string_view mark = ".bad";
    // The last mark counts: "a.json.bad.12" is a copy of "a.json" with ".12" as its age, while
    // "a.json.bad.x" is no copy.
    const std::size_t copy = name.rfind(mark);
    if (copy == std::string_view::npos || copy == 0) {
        return std::nullopt;
    }
    const std::string_view age = name.substr(copy + mark.size());
    const bool isCopy =
        age.empty() || (age.size() > 1 && age[0] == '.' &&
                        std::ranges::all_of(age.substr(1), [](char c) { return c >= '0' && c <= '9'; }));
    return isCopy ? std::optional(name.substr(0, copy)) : std::nullopt;
}

} // namespace

bool isOwnName(std::string_view name) {
    return name == commitRecordName || temporaryFor(name) || copyOf(name);
}

bool isSaveName(std::string_view name) {
    return isBareName(name) && name.ends_with(".json") && name != ".json" && !isOwnName(name);
}

bool isOwnTemporary(std::string_view name) {
    const std::optional<std::string_view> target = temporaryFor(name);
    if (!target) {
        return false;
    }
    const std::optional<std::string_view> copied = copyOf(*target);
    return *target == commitRecordName || isSaveName(*target) || (copied && isSaveName(*copied));
}

} // namespace backend
