/*
 * Stacks two pictures in one group, so that position, scale and fading apply to both.
 */
#include "contest/Commons/DPad.h"

#include "shell/Services.h"

namespace Commons {

using namespace platform;

DPad::DPad(double size) : group(newGroup().hide()) {
    for (const char* piece : {"dpad", "cursor"}) {
        shell::sprites().getSprite("dpad", group, {}).setSequence(piece).fitWidth(size);
    }
}

void DPad::startPlay() const {
    // A fade still running would go on lowering the alpha set below.
    cancel(group);
    group.setAlpha(1).setScale(1).toFront();
}

void DPad::fadeOut() const {
    animate(group).alphaTo(0).over(100ms);
}

} // namespace Commons
