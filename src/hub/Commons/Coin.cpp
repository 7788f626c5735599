/*
 * Draws the coin counter and keeps two numbers apart: the one shown and the saved total.
 * costCoin() changes the record first, then refresh() reads the new total and starts a count;
 * addCount() takes one step and sets a timer for the next until both agree. A refresh during a
 * count replaces it and goes on from the number shown.
 */
#include "hub/Commons/Coin.h"

#include "hub/Commons/Palette.h"
#include "shell/Services.h"

#include <algorithm>

namespace Commons {

using namespace platform;
using namespace shell;

namespace {

constexpr double mostSteps = 10;
constexpr Millis stepTime = 60ms;

} // namespace

// The coin ends 0.875 heights from the left and the text stops 0.25 short of the right edge, so
// 1.25 leaves a gap of 0.125 between them.
Coin::Coin(const Data::LayoutBox& box, std::function<void()> onPlus) : textRoom(box.width - 1.25 * box.height) {
    const double row = box.height;
    addImage(newFrame(box, meta().uis.width, palette::night, palette::goldShade));
    text = addImage(newEmbossedText({}, "0", {box.right() - row / 4, box.y}, {.size = 0.75 * row}).setAnchor(1, 0.5));
    image = addImage(sprites().getUnit("coin", {}, {box.left() + row / 2, box.y}, 0.75 * row));
    if (onPlus) {
        const Point besideBox{box.right() + meta().uis.width + row / 2, box.y};
        addImage(sprites().getUnit("plus", {}, besideBox, row)).onTap(*this, std::move(onPlus));
    }
}

void Coin::startPlay() {
    shown = total = profile().coin();
    showCount();
    setVisible(true);
}

void Coin::setVisible(bool isShown) {
    // Otherwise a hidden counter would go on counting, with a sound at each step.
    nextStep.cancel();
    Panel::setVisible(isShown);
}

void Coin::costCoin(int amount, const std::string& itemType, const std::string& itemId) {
    sounds().sound("button2");
    profile().addCoin(-amount, itemType, itemId);
    refresh();
}

void Coin::refresh() {
    nextStep.cancel();
    total = profile().coin();
    // Rounded up, so that ten steps suffice: from 0 to 95 the step is 10, taken nine times, and
    // the clamp in addCount() cuts the last to 5.
    gap = static_cast<int>(std::ceil(std::abs(total - shown) / mostSteps));
    if (shown != total) {
        addCount();
    }
}

void Coin::addCount() {
    sounds().sound("coin1");
    shown += std::clamp(total - shown, -gap, gap);
    showCount();
    if (shown != total) {
        nextStep = timer(stepTime).then(*this, [this] { addCount(); });
    }
}

void Coin::showCount() const {
    fitText(text.setNumber(shown), textRoom);
}

} // namespace Commons
