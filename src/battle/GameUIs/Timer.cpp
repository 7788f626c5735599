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
/// A warning stands this long before it shrinks, and comes as much earlier.
constexpr Millis warningLead = 30ms;

} // namespace

Timer::Timer(std::function<void()> onTimeUp)
    : onTimeUp(std::move(onTimeUp)), gauge(meta().uis.timer, "TIMER"),
      warning(sprites().getSprite("warn", {}, meta().pos.map.centre()).hide()) {}

void Timer::startPlay(Millis time) {
    timesum = time;
    stepsLeft = 3;
    showTime();
    gauge.setVisible(true);
}

void Timer::update(Millis dt) {
    timesum = std::max(timesum - dt, Millis::zero());
    showTime();
    if (timesum <= lastMoment) {
        onTimeUp();
    } else if (stepsLeft > 0 && timesum <= lastMoment + stepsLeft * 1000ms + warningLead) {
        warn();
    }
}

void Timer::endPlay() const {
    cancel(warning.hide());
    gauge.setVisible(false);
}

void Timer::showTime() {
    if (const int seconds = static_cast<int>(timesum / 1000ms); seconds != shownSeconds) {
        shownSeconds = seconds;
        gauge.setValue(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    }
}

void Timer::warn() {
    sounds().sound("warning1");
    cancel(warning);
    warning.setFrame(stepsLeft--).fitWidth(7 * meta().tileSize).show();
    animate(warning).after(warningLead).scaleTo(warning.xScale() / 10).over(400ms).thenHide();
}

} // namespace GameUIs
