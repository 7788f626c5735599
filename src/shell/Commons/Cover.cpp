#include "shell/Commons/Cover.h"

#include "shell/Services.h"

namespace Commons {

using namespace platform;
using shell::meta;

Cover::Cover() {
    cover = newRoundedRect({}, meta().pos.frame, 1).setFill(grey(0.5)).setStroke(1, grey(0.5)).setAlpha(0).hide();

    const double side = 0.9 * meta().ah;
    const double rim = 0.0135 * meta().ah;
    const Box panel{meta().pos.map.x, meta().pos.map.y, side, side};
    base = newRoundedRect({}, panel, rim).setFill(grey(0.1)).setStroke(rim, grey(0.9)).hide();
}

void Cover::setCoverVisible(bool isShown, Millis time, double alpha) const {
    cover.setVisible(isShown).toFront();
    base.setVisible(isShown).toFront();
    animate(cover).alphaTo(isShown ? alpha : 0).over(time);
}

} // namespace Commons
