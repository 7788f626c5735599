/*
 * Runs the opening screen as one timed sequence. The image is made unseen on creation, animated
 * once the scene has appeared, and removed as the scene starts to go. The end of the last
 * animation runs the set-up function and moves on to the next scene.
 */
#include "shell/Scenes/Logo.h"

namespace Scenes {

using namespace platform;

void Logo::create(Group /*view*/) {
    initLogo();
}

void Logo::show(Phase phase) {
    if (phase == Phase::did) {
        showLogo();
    }
}

void Logo::hide(Phase phase) {
    if (phase == Phase::will) {
        logo.remove();
    }
}

void Logo::initLogo() {
    constexpr double wideRatio = 1.775;
    constexpr double logoUnits = 1028;
    const auto [aw, ah] = host().screen.actual;
    const double size = (aw / ah < wideRatio ? 0.375 : 0.75) * ah;
    logo = newImage({}, "Res/Logo/logo.png", {0.5 * ah, 0.65 * ah}).setScale(size / logoUnits).setAlpha(0);
}

// All three animations count from the same moment. The logo is fully visible at 2500ms, brightens
// at 3500ms, and fades back from 4000ms to 5000ms, when the scene changes.
void Logo::showLogo() {
    constexpr double flash = 0.5;
    animate(logo).after(500ms).alphaTo(1).over(2000ms);
    animate(logo).after(3500ms).to(Property::brightness, flash);
    animate(logo).after(4000ms).to(Property::brightness, 0).over(1000ms).then(*this, [this] { changeScene(); });
}

// The set-up must finish first, since the next scene may look up what it registers.
void Logo::changeScene() {
    initDataManager();
    gotoScene("Scenes.Home");
}

} // namespace Scenes
