#pragma once

#include "battle/GameUIs/Gauge.h"

#include <functional>

namespace GameUIs {

/// The battle's countdown, which warns with a large 3, 2, 1 before the time is up.
class Timer {
public:
    explicit Timer(std::function<void()> onTimeUp);

    void startPlay(platform::Millis time);
    void update(platform::Millis dt);
    void endPlay() const;

private:
    void showTime();
    void warn();

    std::function<void()> onTimeUp;
    Gauge gauge;
    platform::Sprite warning;
    platform::Millis timesum{}; ///< The time left.
    int shownSeconds = -1;
    int stepsLeft = 0; ///< The warnings still to come.
};

} // namespace GameUIs
