/*
 * Joins the skin strip, the skin's card and two buttons into one place for touches. The strip
 * reports the skin in the middle to showSkin(), which sets the card and the play button to match.
 * Drags go to the strip, while a press sets the engine's status: the play button leads to the
 * lobby or to the skin board, depending on the centred skin.
 */
#include "workbench/ContestShelf.h"

namespace workbench {

using namespace platform;
using namespace shell;
using Status = Maps::ContestMap::Status;

// The strip is built before the card and the button that its callback uses. That works because the
// strip does not call it before startAt().
ContestShelf::ContestShelf(Maps::ContestMap& engine, Group layer)
    : engine(engine), strip(layer, [this](int skin) { showSkin(skin); }), play(meta().uis.playButton),
      option("option", meta().uis.pause, contest::buttonSheet),
      selection([this](int target, bool isDown) { play.setSelected(isDown && target == onPlay); }) {}

void ContestShelf::startPlay(int skin) {
    info.startPlay();
    play.startPlay();
    play.setButtonVisible(true);
    option.setButtonVisible(true);
    // Comes last because it calls showSkin() at once, which writes to the card and the button
    // started above.
    strip.startAt(skin);
}

void ContestShelf::hidePlay() {
    info.hidePlay();
    play.setVisible(false);
    option.setVisible(false);
    strip.hidePlay();
}

void ContestShelf::touchListener(const Touch& touch) {
    const bool wasDragging = selection.index() == onStrip;
    // A drag that began on the strip keeps the strip as its target, even when the finger strays
    // over a button.
    const int pressed = selection.follow(touch.phase, wasDragging ? onStrip : getPressedIndex(touch.point));
    const bool isDragging = selection.index() == onStrip;

    if (isDragging != wasDragging) {
        strip.setSelected(touch.point, isDragging);
    } else if (isDragging) {
        strip.movedTouch(touch.point);
    } else if (pressed == onOption) {
        sounds().sound("button1");
        engine.setStatus(Status::option);
    } else if (pressed == onPlay) {
        sounds().sound("button1");
        engine.setStatus(play.isPlay() ? Status::lobby : Status::skin);
    }
}

int ContestShelf::getPressedIndex(Point point) const {
    if (play.isSelected(point)) {
        return onPlay;
    }
    if (option.isSelected(point)) {
        return onOption;
    }
    return strip.isSelected(point) ? onStrip : Commons::Selection::none;
}

void ContestShelf::showSkin(int skin) {
    info.setIndex(skin);
    play.setStatus(contest::player().getSkin(skin));
}

} // namespace workbench
