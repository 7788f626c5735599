/*
 * Presents the first-play guide: a speaker with a speech box, the words, a cursor and a pointing
 * arrow. `setGuideVisible` fades the speaker in or out, and `showText` and `showArrow` then
 * present one step each. Both call `onReady` when their step has been presented, so the owner
 * knows when it may go on. The cursor and arrow animations run under tags, through which
 * `stopPrompts` ends them.
 */
#include "stagekit/Commons/GuideFigure.h"

#include "shell/Services.h"
#include "stagekit/Commons/Look.h"

namespace Commons {

using namespace platform;
using namespace shell;

namespace {

constexpr const char* arrowTag = "tutorialArrow";
constexpr const char* cursorTag = "cursorTag";

/// Its tail is a square standing on a corner: outlined behind the box, and plain in front to join the two.
void addSpeechBox(Group layer, const Box& box, double unit) {
    const double outline = 1.5 * meta().uis.width;
    const Box tail{box.left() + outline, box.bottom() - 1.25 * unit, 0.75 * unit, 0.75 * unit};
    const auto addTail = [&] { return newRoundedRect(layer, tail, outline).setRotation(45); };

    addTail().setStroke(2 * outline, palette::ink);
    newRoundedRect(layer, box, 0.75 * unit).setStroke(outline, palette::ink);
    addTail();
}

} // namespace

// Sizes follow from the left button's width and the score's height. The hat is placed in the
// speaker's group and fades with it; the text, cursor and arrow are separate and must be shown and
// hidden on their own.
GuideFigure::GuideFigure(std::function<void()> onReady) : onReady(std::move(onReady)), speaker(newGroup()) {
    const Box& button = meta().uis.leftButton;
    const double side = button.width;
    const double unit = meta().uis.score.height;
    const Box box{button.x + 6 * unit + side, button.y - side - 2.5 * unit, 10 * unit, 5 * unit};

    addSpeechBox(speaker, box, unit);
    hat = sprites().getSprite("tutorial", speaker, {button.x + side / 2, button.y - side});
    hat.setSequence("hat").fitWidth(1.5 * side);

    text = newText({}, {}, box.centre(), {.size = 0.75 * unit, .wrapWidth = 0.8 * box.width}).setFill(palette::ink);
    cursor = newImage({}, "Res/UIs/cursor.png", {box.right() - unit, box.bottom() - unit}).fitWidth(unit);
    arrow = sprites().getSprite("tutorial", {}, {}).setSequence("arrow").setAnchor(0.5, 1).fitWidth(1.125 * side);
    reset();
}

// Cancels by object, which also reaches the animations that have no tag, such as the one in
// `showText` that calls `onReady`.
void GuideFigure::reset() {
    text.setText({});
    for (const Object image : pictures()) {
        cancel(image);
        image.hide();
    }
    toFront();
}

// The order is the stacking order: `toFront` raises them in turn, so the arrow ends on top and the
// words lie over their box. The hat is absent because it moves with the speaker.
std::array<Object, 4> GuideFigure::pictures() const {
    return {speaker, text, cursor, arrow};
}

void GuideFigure::toFront() const {
    for (const Object image : pictures()) {
        image.toFront();
    }
}

void GuideFigure::setGuideVisible(bool isShown) {
    stopPrompts();
    // The widgets that a screen starts after the guide, such as the potion counter, would cover the box.
    if (isShown) {
        toFront();
    }
    text.setText({}).setVisible(isShown);

    // An earlier fade-out must be cancelled, or its final hide would take away a guide that has
    // just been shown again.
    cancel(speaker);
    const Animation fade = animate(speaker.setAlpha(isShown ? 0 : 1).show()).alphaTo(isShown ? 1 : 0).over(1000ms);
    if (!isShown) {
        fade.thenHide();
    }
}

void GuideFigure::showText(const std::string& words) {
    constexpr Millis unrollTime = 400ms;

    text.setText(words).setScale(0, 1);
    // The words widen from nothing to full width, and the cursor starts to blink only after that,
    // at 410ms.
    animate(text).after(10ms).scaleTo(1).over(unrollTime).tagged(cursorTag).then(*this, [this] {
        animate(cursor.setAlpha(1).show()).blink(1000ms).tagged(cursorTag);
    });

    hat.setFrame(1).play();
    // Serves as a timer, since it changes no property. It ends at 400ms, and having no tag it is
    // not stopped by `stopPrompts`.
    animate(text).over(unrollTime).then(*this, [this] {
        sounds().sound("tutorial2");
        onReady();
    });
}

// The arrow is placed at once but stays almost invisible for 500ms. Full opacity, the second
// sound, the bounce and `onReady` come together after that.
void GuideFigure::showArrow(Point at) {
    sounds().sound("tutorial2");
    arrow.setPosition(at).setAlpha(0.01).show();
    animate(arrow).over(500ms).tagged(arrowTag).then(*this, [this] {
        arrow.setAlpha(1);
        sounds().sound("tutorial1");
        bounceArrow();
        onReady();
    });
}

void GuideFigure::stopPrompts() {
    cancel(cursorTag);
    cancel(arrowTag);
    cursor.hide();
    arrow.hide();
}

// The rise is measured from where the arrow stands, so it must be in position first. An arrow 80
// high at y 300 swings up to 280. The tag lets `stopPrompts` end the swing.
void GuideFigure::bounceArrow() {
    const double rise = arrow.bounds().height / 4;
    animate(arrow).yTo(arrow.y() - rise).eased(ease::in<ease::quad>).swing(1000ms).tagged(arrowTag);
}

} // namespace Commons
