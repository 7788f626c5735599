#include "shell/Data/Rate.h"

namespace Data {

void Rate::choose(Choice choice) {
    constexpr int battlesUntilAskedAgain = 4;
    if (choice == Choice::later) {
        count = battlesUntilAskedAgain;
    } else {
        status = choice == Choice::yes ? "done" : "no";
    }
}

Rate Rate::read(Mending stored) {
    const Rate first;
    // No choice counts further than the first start does; battles count it down with no floor.
    return {stored.whole("count", -platform::Value::wholeLimit, first.count).value_or(first.count),
            stored.word("status", {"yet", "done", "no"}).value_or(first.status)};
}

platform::Value Rate::writtenOver(platform::Value stored) const {
    return stored.set("count", count).set("status", status);
}

} // namespace Data
