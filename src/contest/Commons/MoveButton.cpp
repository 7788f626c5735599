/*
 * Runs an endless-looking pulse while the button is up, and stops it while pressed.
 */
#include "contest/Commons/MoveButton.h"

namespace Commons {

using namespace platform;

void MoveButton::setSelected(bool isDown) {
    constexpr double swollen = 1.12;
    pulse.cancel();
    // Restores the resting size, so no pulse starts from a half-swollen picture.
    image.fitHeight(box.height);
    if (!isDown) {
        pulse = animate(image).scaleTo(swollen * image.xScale()).eased(ease::inOut<ease::sine>).swing(1200ms);
    }
}

} // namespace Commons
