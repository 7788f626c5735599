/*
 * Shows the frozen count against the number of mobs and reports when they are equal.
 */
#include "battle/GameUIs/Score.h"

#include "shell/Services.h"

#include <fmt/format.h>

namespace GameUIs {

Score::Score(std::function<void()> onFull) : onFull(std::move(onFull)), gauge(shell::meta().uis.score, "SCORE") {}

void Score::startPlay(int mobCount) {
    mobs = mobCount;
    frozen = 0;
    showCount();
    gauge.setVisible(true);
}

void Score::setTimeSum(int count) {
    // An unchanged count must stop here, or a full score would call onFull at every repeat.
    if (count == frozen) {
        return;
    }
    frozen = count;
    showCount();
    if (isFull()) {
        onFull();
    }
}

void Score::showCount() const {
    gauge.setValue(fmt::format("{}/{}", frozen, mobs));
}

} // namespace GameUIs
