#include "battle/GameUIs/Timer.h"

#include "shell/Services.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameUIs {

using namespace platform;
using namespace shell;

namespace {

/// The value is rounded down, so the battle ends while it still reads 0:01.
constexpr Millis lastMoment = 1000ms;
/// Each digit comes up this much before the moment that it counts down to.
constexpr Millis warningLead = 30ms;

} // namespace

Timer::Timer(std::function<void()> onTimeUp)
    : onTimeUp(std::move(onTimeUp)), gauge(meta().uis.timer, "TIMER"),
      warning(meta().pos.map.centre(), 7 * meta().tileSize) {}

void Timer::startPlay(Millis time) {
    timesum = time;
    warning.reset();
    showTime();
    gauge.setVisible(true);
}

void Timer::update(Millis dt) {
    timesum = std::max(timesum - dt, Millis::zero());
    showTime();
    const int digit = warning.nextDigit();
    if (timesum <= lastMoment) {
        onTimeUp();
    } else if (digit > 0 && timesum <= lastMoment + digit * 1000ms + warningLead) {
        sounds().sound("warning1");
        warning.showNext();
    }
}

void Timer::endPlay() {
    warning.reset();
    gauge.setVisible(false);
}

void Timer::showTime() {
    if (const int seconds = static_cast<int>(timesum / 1000ms); seconds != shownSeconds) {
        shownSeconds = seconds;
        gauge.setValue(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    }
}

} // namespace GameUIs
