/*
 * Sends one figure from a random height right of the screen to a random height left of it, turning
 * and fading on the way. The constructor starts three animations that share one random duration,
 * and the end of the move removes the sprite.
 */
#include "contest/Maps/Clear0.h"

#include "shell/Services.h"

namespace Maps {

using namespace platform;
using namespace shell;

Clear0::Clear0(int unitType) {
    const Box& frame = meta().pos.frame;
    const auto anyY = [&]() -> double {
        return random(static_cast<int>(std::floor(frame.top())), static_cast<int>(std::ceil(frame.bottom())));
    };
    const double size = meta().unitSize / 2;
    // The figure is 1.5 sizes wide, so a centre one size beyond the edge keeps it out of sight at
    // first.
    const Point start{frame.right() + size, anyY()};
    const Point end{frame.left() - size, anyY()};
    const int rotation = random(-60, 60);
    const Millis time(random(500, 1000));

    const Sprite figure = sprites().getSprite("body" + std::to_string(unitType), {}, start).fitWidth(1.5 * size);
    animate(figure).rotateTo(rotation).over(time).eased(ease::in<ease::elastic>);
    animate(figure).alphaTo(0).over(time).eased(ease::in<ease::expo>);
    animate(figure).moveTo(end).over(time).thenRemove();
}

} // namespace Maps
