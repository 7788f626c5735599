/*
 * Plays the reveal of a randomly drawn skin as a chain in which the end of each animation starts
 * the next: the box flies in, bounces, the skin fades in on it, and the celebration begins. The
 * skin is drawn and opened for the player during construction, so the animations show a result
 * that is already settled. The chain ends by setting waitSkin; the end of a touch then fades the
 * pictures out and sets afterSkin.
 */
#include "contest/MapUIs/SkinEffect.h"

#include "contest/Services.h"

namespace MapUIs {

using namespace platform;
using namespace shell;
using Status = Maps::ContestMap::Status;

namespace {

constexpr const char* tag = "skinEffectTag";
constexpr Millis riseTime = 700ms;
constexpr Millis fadeTime = 500ms;
constexpr int sparkleKinds = 4;

Animation resize(Rect square, double side) {
    return animate(square).to(Property::width, side).to(Property::height, side);
}

} // namespace

// Members are initialised in the order of their declaration, so skin must stay declared above
// isNew, whose initialiser reads it.
SkinEffect::SkinEffect(Maps::ContestMap& engine)
    : engine(engine), skin(random(1, Data::ContestMetrics::maxCounts.skin)), isNew(contest::player().openSkin(skin)),
      centre(contest::metrics().showcase()), size(1.5 * meta().tileSize) {
    sounds().sound("button2");
    base = newRect({}, {centre.x, centre.y + 2 * meta().ah, size, size});
    base.setImageFill("Res/Contest/box.png").setStroke(0.05 * size, rgb(0x052d55));
    animate(base).rotateTo(10 * 360).over(riseTime).eased(ease::out<ease::quad>);
    animate(base).moveTo(centre).over(riseTime).eased(ease::out<ease::elastic>).then(*this, [this] { bounce(); });
}

bool SkinEffect::touchListener(const Touch& touch) {
    if (touch.phase == TouchPhase::ended) {
        // Stops the two things that go on by themselves: the blinking of the "new" mark, and the
        // timer by which sparkle() calls itself again. Sparkles already on the screen carry no tag
        // and play to their end.
        cancel(tag);
        for (const Object picture : {Object(base), Object(image), Object(newMark)}) {
            animate(picture).alphaTo(0).over(fadeTime).thenRemove();
        }
        engine.setStatus(Status::afterSkin);
    }
    return true;
}

void SkinEffect::bounce() {
    resize(base, 2 * size).over(500ms).eased(ease::in<ease::bounce>);
    // Both resizes are started in this call, so the second waits 550 ms, 50 ms longer than the
    // first lasts; otherwise both would drive the box's width and height at once.
    resize(base, size).after(550ms).over(300ms).eased(ease::out<ease::elastic>).then(*this, [this] { reveal(); });
}

void SkinEffect::reveal() {
    image = sprites().getSprite("skin", {}, centre).setSequence(std::to_string(skin)).setRotation(20).setAlpha(0);
    animate(image.fitWidth(2 * size)).alphaTo(1).over(fadeTime).then(*this, [this] { celebrate(); });
}

void SkinEffect::celebrate() {
    sounds().sound("continue1");
    if (isNew) {
        newMark =
            newText({}, "new", centre + Point{size / 2, -size / 2}, {.size = size / 2, .emboss = Emboss{black, black}});
        // It starts at the box's corner; centred there, it would be lost on the skin.
        newMark.setAnchor(0, 1);
        animate(newMark.setFill({1, 0.5, 0}).setRotation(-25)).blink(700ms).tagged(tag);
    }
    sparkle();
    engine.setStatus(Status::waitSkin);
}

void SkinEffect::sparkle() {
    const double side = meta().tileSize;
    const Point at = randomPoint(meta().pos.frame.grown(-side));
    const Sprite mark = sprites().getSprite("mark", {}, at).setSequence(std::to_string(random(1, sparkleKinds)));
    animate(mark.fitWidth(side).play()).over(Millis(random(500, 1000))).thenRemove();
    // A sparkle lasts 500 to 1000 ms and the next follows after 50 to 200 ms, so several overlap.
    // The tag lets a tap break this endless chain.
    timer(Millis(random(50, 200))).tagged(tag).then(*this, [this] { sparkle(); });
}

} // namespace MapUIs
