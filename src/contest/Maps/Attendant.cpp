/*
 * Builds an entrant's figure from a body sprite and an eye sprite in one group, so that one
 * animation of the group moves, resizes or fades both.
 */
#include "contest/Maps/Attendant.h"

#include "shell/Services.h"

namespace Maps {

using namespace platform;

namespace {

// The figure's side at scale 1, equal to the frame side of the "body" and "eye" sheets. A
// requested size of 64 becomes the scale 64 / 128 = 0.5.
constexpr double frameSize = 128;

} // namespace

Attendant::Attendant(Point at, double size, int skin, Group group, double alpha)
    : figure(newGroup(group).setPosition(at).setScale(size / frameSize).setAlpha(alpha)) {
    shell::sprites().getSprite("body", figure, {}).setSequence(std::to_string(skin));
    shell::sprites().getSprite("eye", figure, {}).play();
}

void Attendant::moveUnit(Point to, Millis time, Easing easing) const {
    animate(figure).moveTo(to).over(time).eased(easing);
}

void Attendant::scaleUnit(double size, Millis time) const {
    animate(figure).scaleTo(size / frameSize).over(time);
}

void Attendant::alphaUnit(Millis time, double alpha) const {
    animate(figure).alphaTo(alpha).over(time);
}

} // namespace Maps
