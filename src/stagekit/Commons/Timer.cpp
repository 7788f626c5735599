#include "stagekit/Commons/Timer.h"

#include "shell/Services.h"
#include "stagekit/Commons/Look.h"

#include <fmt/format.h>

namespace Commons {

using namespace platform;
using namespace shell;

namespace {

constexpr const char* tag = "timerWarning";
constexpr int firstWarning = 3;
constexpr Millis lastMoment = 11ms;

} // namespace

Timer::Timer() : images(newGroup().hide()) {
    const Box& row = meta().uis.timer;
    const double rowHeight = row.height;
    newPlate(images, {row.x, row.y, row.width, 1.5 * rowHeight}, rowHeight / 4);
    newText(images, "TIME:", {row.x, row.y - 0.38 * rowHeight}, {.size = 0.38 * rowHeight}).setFill(palette::orange);

    // Anchored at the left, so that the seconds stand still while the hundredths change.
    text = newText(images, "00.00", row.centre(), {.size = 0.58 * rowHeight});
    text.setAnchor(0, 0.5).setPosition({row.x - text.width() / 2, row.y + 0.25 * rowHeight});

    const Box& map = meta().pos.map;
    warn = sprites().getSprite("warn", {}, {map.x, map.y - 0.15 * map.height}).hide();
}

void Timer::startPlay(Region region) {
    endPlay();
    timesum = battleTime;
    status = firstWarning;
    showTime();
    setVisible(region == Region::game);
}

void Timer::endPlay() {
    cancel(tag);
    warn.hide();
    setVisible(false);
}

void Timer::setVisible(bool isShown) {
    images.setVisible(isShown);
}

void Timer::update(Millis dt) {
    if (engine == nullptr || engine->getStatus() != Status::doing) {
        return;
    }
    timesum -= dt;
    showTime();
    if (status > 0 && timesum <= status * 1s) {
        showWarning();
    }
    if (timesum <= lastMoment) {
        sounds().sound("timeout1");
        engine->setStatus(Status::result);
    }
}

void Timer::showTime() const {
    const int hundredths = static_cast<int>(std::max(timesum, Millis::zero()) / 10ms);
    text.setText(fmt::format("{:02}.{:02}", hundredths / 100, hundredths % 100));
}

void Timer::showWarning() {
    sounds().sound("alarm1");
    cancel(tag);
    warn.setFrame(status--).fitWidth(0.45 * meta().pos.map.width).show();
    animate(warn).after(30ms).scaleTo(warn.xScale() / 10).over(400ms).tagged(tag).thenHide();
}

} // namespace Commons
