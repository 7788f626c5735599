/*
 * Saves each catch to the player's stock and adds it to the entry of its kind, or makes room in
 * the row for a new one.
 */
#include "battle/GameUIs/ResultBoard.h"

#include "shell/Services.h"

#include <algorithm>

namespace GameUIs {

void ResultBoard::addResult(int seq) {
    shell::user().addFruit(seq, 1);
    ++caught;
    if (const auto entry = std::ranges::find(results, seq, &Result::kind); entry != results.end()) {
        entry->addCount(1);
        return;
    }
    const int entries = static_cast<int>(results.size()) + 1;
    for (const Result& earlier : results) {
        earlier.reloadPos(entries);
    }
    results.emplace_back(seq, entries);
}

// Entries start at 1700 ms, 2400 ms and so on. Read leavingTime before this call, because it
// counts the entries that are cleared here.
void ResultBoard::clearSelf() {
    platform::Millis wait = 1000ms;
    for (const Result& entry : results) {
        wait += delay;
        entry.clearSelf(wait);
    }
    results.clear();
    caught = 0;
}

} // namespace GameUIs
