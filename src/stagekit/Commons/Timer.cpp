/*
 * Counts a battle down from battleTime and ends it. startPlay resets the clock, and update takes
 * off the passed time, redraws, sounds the last digits and reports the result through engine.
 * Without a linked screen the status reads "none" and the clock stands still.
 */
#include "stagekit/Commons/Timer.h"

#include "shell/Services.h"
#include "stagekit/Commons/Look.h"

#include <fmt/format.h>

namespace Commons {

using namespace platform;
using namespace shell;

namespace {

constexpr Millis lastMoment = 11ms;

} // namespace

Timer::Timer()
    : images(newGroup().hide()),
      warning(meta().pos.map.centre() - Point{0, 0.15 * meta().pos.map.height}, 0.45 * meta().pos.map.width) {
    const Box& row = meta().uis.timer;
    const double rowHeight = row.height;
    newPlate(images, {row.x, row.y, row.width, 1.5 * rowHeight}, rowHeight / 4);
    newText(images, "TIME:", {row.x, row.y - 0.38 * rowHeight}, {.size = 0.38 * rowHeight}).setFill(palette::orange);

    // Anchored at the left, so that the seconds stand still while the hundredths change.
    text = newText(images, "00.00", row.centre(), {.size = 0.58 * rowHeight});
    // The width is measured on the sample "00.00", which centres the block in the row.
    text.setAnchor(0, 0.5).setPosition({row.x - text.width() / 2, row.y + 0.25 * rowHeight});
}

void Timer::startPlay(Region region) {
    endPlay();
    timesum = battleTime;
    showTime();
    setVisible(region == Region::game);
}

void Timer::endPlay() {
    warning.reset();
    setVisible(false);
}

void Timer::setVisible(bool isShown) {
    images.setVisible(isShown);
}

void Timer::update(Millis dt) {
    if (engine.getStatus() != Status::doing) {
        return;
    }
    timesum -= dt;
    showTime();
    // Each digit is due once that many seconds are left: 3 comes at 3000 ms or less. One call
    // shows at most one digit.
    if (const int digit = warning.nextDigit(); digit > 0 && timesum <= digit * 1s) {
        sounds().sound("alarm1");
        warning.showNext();
    }
    // Once the screen has left "doing", update returns at its top, so the time runs out only once.
    if (timesum <= lastMoment) {
        sounds().sound("timeout1");
        engine.setStatus(Status::result);
    }
}

void Timer::showTime() const {
    // A last step may go below zero, which is shown as 00.00. 12345 ms gives 1234 hundredths, or
    // "12.34".
    const int hundredths = static_cast<int>(std::max(timesum, Millis::zero()) / 10ms);
    text.setText(fmt::format("{:02}.{:02}", hundredths / 100, hundredths % 100));
}

} // namespace Commons
