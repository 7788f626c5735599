/*
 * Passes a save straight to `saveAll` while no change is open, and otherwise collects it until the
 * outermost change ends.
 */
#include "platform/TableStore.h"

#include <algorithm>

namespace platform {

void TableStore::save(const std::string& file, const Value& value) {
    if (openChanges == 0) {
        saveAll({{file, value}});
        return;
    }
    const auto earlier = std::ranges::find(held, file, &Files::value_type::first);
    if (earlier == held.end()) {
        held.emplace_back(file, value);
    } else {
        earlier->second = value;
    }
}

void TableStore::saveHeld() {
    if (!held.empty()) {
        // `held` is already empty when `saveAll` starts, so no value is handed over twice.
        saveAll(std::exchange(held, {}));
    }
}

} // namespace platform
