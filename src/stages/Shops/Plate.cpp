/*
 * Draws the square plates under the shop's buttons and items, and moves a plate between its
 * resting and its pressed place. Face and gloss lie in one group, so whatever callers put into
 * that group sinks with them. `rest` is where a release returns to, and after construction `place`
 * alone changes it.
 */
#include "stages/Shops/Plate.h"

#include "shell/Services.h"

namespace Shops {

using namespace platform;
using shell::sprites;

namespace {

constexpr Size frameSize{128, 128};
constexpr int pressedFrame = 1;
constexpr int normalFrame = 2;
constexpr int coverFrame = 3;
constexpr Point travel{4, 4};

Sprite newFace(Group layer, int frame, Size size) {
    // The frames are 128 wide and high, so a box 64 wide gives a scale of 0.5.
    const Sprite face = sprites().getSprite("button5", layer, {}).setFrame(frame);
    return face.setScale(size.width / frameSize.width, size.height / frameSize.height);
}

} // namespace

void addSheets() {
    sprites().addSheet({"button5",
                        "Res/UIs/button5.png",
                        frameSize,
                        3,
                        {{"base", frameRun(1, 3)}, {"hat", {4}}, {"cloak", {5}}, {"broom", {6}}}});
}

Plate::Plate(Group layer, const Box& box)
    : images(newGroup(layer).setPosition(box.centre()).hide()), baseImage(newFace(images, normalFrame, box.size())),
      coverImage(newFace(images, coverFrame, box.size())), rest(box.centre()) {}

void Plate::place(Point point) {
    setPressed(false, 0ms);
    // `setPressed` returns early for a plate already up, so a release still in motion has to be
    // stopped here, or it would carry the plate back to its old place.
    cancel(images);
    rest = point;
    images.setPosition(rest);
}

void Plate::setPressed(bool isOn, Millis time) {
    // Stores the new state and compares it with the old one; a repeated call leaves a running
    // animation alone.
    if (std::exchange(isDown, isOn) == isOn) {
        return;
    }
    baseImage.setFrame(isOn ? pressedFrame : normalFrame);
    coverImage.setVisible(!isOn);
    cancel(images);
    const Point target = isOn ? rest + travel : rest;
    if (time > 0ms) {
        animate(images).moveTo(target).over(time);
    } else {
        images.setPosition(target);
    }
}

} // namespace Shops
