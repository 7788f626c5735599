#pragma once

#include "battle/GameUIs/Gauge.h"
#include "shell/Commons/Warning.h"

#include <functional>

namespace GameUIs {

/// The battle's countdown, which warns with a large 3, 2, 1 before the time is up.
class Timer {
public:
    explicit Timer(std::function<void()> onTimeUp);

    void startPlay(platform::Millis time);
    void update(platform::Millis dt);
    void endPlay();

private:
    void showTime();

    std::function<void()> onTimeUp;
    Gauge gauge;
    Commons::Warning warning;
    platform::Millis timesum{}; ///< The time left.
    int shownSeconds = -1;
};

} // namespace GameUIs
