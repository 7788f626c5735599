/*
 * Turns a finger's place around a centre into a heading and shows it with two pictures. setCentre
 * alone moves nothing on the screen; setDpadVisible puts both pictures on the centre, so it
 * belongs before checkArrow, which shifts the cursor.
 */
#include "battle/Games/Pad.h"

#include "shell/Services.h"

namespace Games {

using namespace platform;

namespace {

Sprite newPadSprite(std::string_view sequence) {
    const Sprite sprite = shell::sprites().getSprite("dpad", {}, shell::meta().centre()).setSequence(sequence);
    return sprite.fitWidth(8 * shell::meta().unitSize).hide();
}

} // namespace

Pad::Pad()
    : deadZone(shell::meta().unitSize), centre(shell::meta().centre()), dpad(newPadSprite("dpad")),
      cursor(newPadSprite("cursor")) {}

void Pad::checkArrow(Point finger) {
    if (distance(finger, centre) > deadZone) {
        arrow = (finger - centre).angle();
        // The cursor stops at the dead zone's rim: with a zone of 10, a finger 50 to the right
        // puts it 10 to the right.
        cursor.setPosition(centre + polar(deadZone, *arrow));
    } else {
        cursor.setPosition(centre);
    }
}

void Pad::release() {
    arrow.reset();
    setDpadVisible(false);
}

void Pad::setDpadVisible(bool isShown) const {
    dpad.setPosition(centre).setVisible(isShown);
    cursor.setPosition(centre).setVisible(isShown);
}

} // namespace Games
