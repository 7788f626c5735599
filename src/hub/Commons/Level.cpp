/*
 * Shows a level that it fetches through readLevel whenever it draws. A rise is marked by blinking,
 * which a second, timed animation on the same text brings to an end.
 */
#include "hub/Commons/Level.h"

#include "hub/Commons/Palette.h"
#include "shell/Services.h"

namespace Commons {

using namespace platform;

namespace {

constexpr Millis blinkPeriod = 500ms;
constexpr Millis blinkTime = 2000ms;

} // namespace

Level::Level(const Data::LayoutBox& box, std::function<int()> readLevel)
    : readLevel(std::move(readLevel)), textRoom(0.8 * box.width) {
    addImage(newFrame(box, shell::meta().uis.width, palette::violetShade, palette::violet));
    text = addImage(newEmbossedText({}, "0", box.centre(), {.size = 0.75 * box.height}));
}

void Level::startPlay() {
    showCount();
    setVisible(true);
}

void Level::setVisible(bool isShown) {
    stopBlinking();
    Panel::setVisible(isShown);
}

void Level::reloadData() {
    stopBlinking();
    showCount();
    animate(text).blink(blinkPeriod);
    // This animation changes nothing and serves as the clock. As it belongs to the text,
    // stopBlinking() cancels it too, so a second rise gets its full 2000 ms.
    animate(text).over(blinkTime).then(*this, [this] { stopBlinking(); });
}

void Level::showCount() const {
    fitText(text.setNumber(readLevel()), textRoom);
}

void Level::stopBlinking() const {
    cancel(text);
    // A blink can be cut off at any opacity, so the text is made fully visible again.
    text.setAlpha(1);
}

} // namespace Commons
