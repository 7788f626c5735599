#include "shell/Data/Rate.h"

#include <algorithm>

namespace Data {

void Rate::choose(Choice choice) {
    constexpr int battlesUntilAskedAgain = 4;
    if (choice == Choice::later) {
        count = battlesUntilAskedAgain;
    } else {
        status = choice == Choice::yes ? "done" : "no";
    }
}

Rate Rate::read(const platform::Value& stored) {
    const Rate first;
    // No choice counts further than the first start does.
    return {std::min(stored["count"].whole().value_or(first.count), first.count),
            stored["status"].text().value_or(first.status)};
}

platform::Value Rate::writtenOver(platform::Value stored) const {
    return stored.set("count", count).set("status", status);
}

} // namespace Data
