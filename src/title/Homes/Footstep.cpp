/*
 * Plans a walk, makes a hidden sprite for each of its prints, and lets them appear and fade in
 * turn. startPlay clears the old walk and waits before showSelf, whose own timer calls startPlay
 * again, and so the loop goes on. nextStep holds the timer that is pending, which lets endPlay
 * break the loop.
 */
#include "title/Homes/Footstep.h"

#include "shell/Services.h"
#include "title/Homes/UIManager.h"

namespace Homes {

using namespace platform;
using namespace shell;

void Footstep::addSheet() {
    std::vector<Sequence> styles;
    for (int style = 1; style <= styleCount; ++style) {
        styles.push_back({std::to_string(style), {style}});
    }
    sprites().addSheet({"skin", "Res/Homes/skin.png", {64, 64}, 5, std::move(styles)});
}

void Footstep::startPlay() {
    endPlay();
    nextStep = timer(random(500, 2000) * 1ms).tagged(UIManager::tag).then(*this, [this] { showSelf(); });
}

void Footstep::endPlay() {
    nextStep.cancel();
    // Leaves the list empty, because the next walk takes its delays from the list's size.
    for (const Sprite image : std::exchange(images, {})) {
        image.remove();
    }
}

void Footstep::showSelf() {
    for (const Print& print : planWalk(meta().pos.frame, meta().tileSize)) {
        addPrint(print);
    }
    nextStep = timer(std::ssize(images) * gap).tagged(UIManager::tag).then(*this, [this] { startPlay(); });
}

void Footstep::addPrint(const Print& print) {
    const Sprite image = sprites().getSprite("skin", {}, print.point).setSequence(std::to_string(seq));
    image.fitWidth(0.75 * meta().tileSize).setRotation(90 * static_cast<int>(print.heading)).hide();
    // The size is read before this print is added, so the first starts at 0 ms, the second at 800
    // and the third at 1600.
    animate(image)
        .after(std::ssize(images) * gap)
        .alphaTo(0)
        .over(2000ms)
        .tagged(UIManager::tag)
        .onStart(*this, [image] { image.show(); });
    images.push_back(image);
}

} // namespace Homes
