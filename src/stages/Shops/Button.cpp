/*
 * Joins a plate, a picture and a label into one category button. Being shown, being pressed and
 * being under a finger are separate states: setEnabled resets the pressed look, while setSelected
 * changes only the size.
 */
#include "stages/Shops/Button.h"

#include "shell/Services.h"
#include "stagekit/Commons/Look.h"

namespace Shops {

using namespace platform;
using namespace shell;

Button::Button(Data::Part part, const Box& box)
    : category(part), box(box), plate({}, box),
      image(sprites().getSprite("button5", plate.group(), {}).setSequence(nameOf(part)).fitWidth(box.width)),
      text(newText(
          plate.group(), {}, {0, 0.3 * box.height},
          {.size = 0.2 * box.height, .emboss = Emboss{.highlight = transparent, .shadow = black.withAlpha(0.25)}})) {}

void Button::startPlay() {
    setEnabled(false);
    loadLang();
}

void Button::loadLang() const {
    text.setText(script(nameOf(category)));
}

void Button::setEnabled(bool isOn) {
    isEnabled = isOn;
    setPressed(false);
    plate.place(box.centre());
    plate.group().setVisible(isOn);
}

void Button::setPressed(bool isOn) {
    plate.setPressed(isOn, 100ms);
    text.setFill(isOn ? white : black);
}

void Button::setSelected(bool isDown) const {
    const double size = (isDown ? 1.2 : 1) * box.height;
    // Each face is scaled by its own height. For a box 100 high, a face 200 high goes to 0.6 under
    // a finger and back to 0.5. The earlier animation is cancelled so that a quick tap doesn't
    // leave two at work.
    for (const Sprite face : {plate.base(), plate.cover(), image}) {
        cancel(face);
        animate(face).scaleTo(size / face.height()).over(200ms);
    }
}

bool Button::isSelected(Point point) const {
    return isEnabled && Commons::isOn(box, point);
}

} // namespace Shops
