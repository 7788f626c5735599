/*
 * Plays one star of the level-up burst. The constructor draws its delay, brightness, start and
 * flight time once, and `startEffect` uses them to fade it in, fly it and remove it. `startEffect`
 * does not wait for `delay`; that is up to the caller.
 */
#include "stages/Stages/Star.h"

#include "shell/Services.h"

namespace Stages {

using namespace platform;
using namespace shell;

namespace {

Point drawStart(Point centre) {
    // On a screen 600 by 1000 the radius is 1000 to 1600, so a star starts at least a screen
    // height from the centre.
    const int radius = random(static_cast<int>(std::ceil(meta().ah)), static_cast<int>(meta().aw + meta().ah));
    return centre + polar(radius, radians(random(1, 360)));
}

} // namespace

Star::Star(Point centre, double unitSize)
    : centre(centre), unitSize(unitSize), wait(random(1, 2000)), alpha(0.1 * random(5, 10)), start(drawStart(centre)),
      flight(random(500, 1000)) {}

void Star::startEffect() const {
    constexpr Millis fadeIn = 200ms;
    const Sprite image = sprites().getSprite("star", {}, start).setSequence("effect").play();
    animate(image.fitWidth(2 * unitSize).setAlpha(0)).alphaTo(alpha).over(fadeIn);
    // Begins when the fade-in ends, so that the two do not both drive the alpha.
    animate(image)
        .after(fadeIn)
        .moveTo(centre)
        .scaleTo(0.5 * unitSize / image.width())
        .alphaTo(0.2)
        .over(flight)
        .thenRemove();
}

} // namespace Stages
