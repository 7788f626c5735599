/*
 * Builds the backdrop hidden and switches its two parts together, raising the panel last so that
 * it lies over the grey layer.
 */
#include "shell/Commons/Cover.h"

#include "shell/Services.h"

namespace Commons {

using namespace platform;
using shell::meta;

Cover::Cover() {
    cover = newRoundedRect({}, meta().pos.frame, 1).setFill(grey(0.5)).setStroke(1, grey(0.5)).setAlpha(0).hide();

    const double side = 0.9 * meta().ah;
    base = newImage({}, "Res/UIs/board.png", meta().pos.map.centre()).setSize({side, side}).hide();
}

void Cover::setCoverVisible(bool isShown, Millis time, double alpha) const {
    cover.setVisible(isShown).toFront();
    base.setVisible(isShown).toFront();
    // On a hide this runs unseen, and brings the alpha back to 0 for the next fade in.
    animate(cover).alphaTo(isShown ? alpha : 0).over(time);
}

} // namespace Commons
