/*
 * Keeps a panel's pictures in one list, through which they are shown, hidden and finally removed
 * together, and offers helpers for frames and fitted texts.
 */
#include "hub/Commons/Panel.h"

#include "shell/Services.h"

namespace Commons {

using namespace platform;

Panel::~Panel() {
    for (const Object image : images) {
        image.remove();
    }
}

void Panel::setVisible(bool isShown) {
    for (const Object image : images) {
        image.setVisible(isShown);
    }
}

Rect newFrame(const Data::LayoutBox& box, double stroke, Color fill, Color rim) {
    const double cornerRadius = 0.6 * shell::meta().tileSize;
    return newRoundedRect({}, box, cornerRadius).setFill(fill).setStroke(stroke, rim);
}

Text fitText(Text text, double room) {
    // Scale 1 undoes the shrinking that an earlier, longer number left on the same text.
    return text.width() > room ? text.fitWidth(room) : text.setScale(1);
}

} // namespace Commons
