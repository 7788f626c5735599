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

Rate Rate::read(const platform::Value& stored) {
    const Rate first;
    return {stored["count"].whole().value_or(first.count), stored["status"].text().value_or(first.status)};
}

platform::Value Rate::writtenOver(platform::Value stored) const {
    return stored.set("count", count).set("status", status);
}

} // namespace Data
