/*
 * Counts down one digit per call, cancelling the sprite's running animation first so that it
 * cannot shrink or hide the digit that follows.
 */
#include "shell/Commons/Warning.h"

#include "shell/Services.h"

namespace Commons {

using namespace platform;

Warning::Warning(Point centre, double size)
    : image(shell::sprites().getSprite("warn", {}, centre).hide()), size(size) {}

void Warning::reset() {
    cancel(image.hide());
    digit = firstDigit;
}

void Warning::showNext() {
    cancel(image);
    // The frame is the digit before the decrement: the first call shows 3 and leaves 2.
    image.setFrame(digit--).fitWidth(size).show();
    animate(image).after(holdTime).scaleTo(image.xScale() / 10).over(400ms).thenHide();
}

} // namespace Commons
