/*
 * Slides a button between a resting place below the screen and its box. Two flags guard the touch
 * test: one says that the button is wanted, the other that its slide has ended. Every change of
 * state first cancels the slide under way by the button's own tag.
 */
#include "stagekit/Commons/Button1.h"

#include "shell/Services.h"
#include "stagekit/Commons/Look.h"

namespace Commons {

using namespace platform;
using namespace shell;

// The tag contains the name, so cancelling "leftButton" does not stop the right one. With a frame
// bottom of 600 and a width of 80, the button waits at 680. `base` reads `startY`, which must stay
// declared before it.
Button1::Button1(std::string_view name, const Data::LayoutBox& box)
    : tag(std::string(name) + "Button"), box(box), startY(meta().pos.frame.bottom() + box.width),
      base(sprites().getSprite("button3", {}, {box.x, startY}).fitWidth(box.width).hide()) {}

void Button1::startPlay() {
    cancel(tag);
    isEnabled = false;
    isCompleted = false;
    base.hide().setY(startY);
}

void Button1::setTarget(std::string_view sequence) {
    base.setSequence(sequence);
    setEnabled(true);
}

void Button1::setEnabled(bool isOn) {
    cancel(tag);
    isEnabled = isOn;
    if (isOn) {
        // The button takes touches 500ms after this call: a wait of 300ms and a slide of 200ms.
        animate(base.show()).after(300ms).yTo(box.y).over(200ms).tagged(tag).then(*this, [this] {
            isCompleted = true;
        });
    } else {
        // Touches are refused at once, while the button is still sliding out.
        isCompleted = false;
        animate(base).yTo(startY).over(200ms).tagged(tag);
    }
}

bool Button1::isSelected(Point point) const {
    return isEnabled && isCompleted && isOn(box, point);
}

LeftButton::LeftButton() : Button1(key, meta().uis.leftButton) {}

RightButton::RightButton() : Button1(key, meta().uis.rightButton) {}

} // namespace Commons
