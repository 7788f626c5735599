/*
 * Draws one entry of the tally, keeps its number and moves it within the row. The frame, fruit and
 * number share one group, so sliding or removing the group takes them all along.
 */
#include "battle/GameUIs/Result.h"

#include "battle/GameUIs/Gauge.h"
#include "shell/Services.h"

namespace GameUIs {

using namespace platform;
using namespace shell;

namespace {

/// It is played three times over, to carry above the closing jingle.
void playLeavingSound() {
    for (int voice = 0; voice < 3; ++voice) {
        sounds().sound("open3");
    }
}

} // namespace

// A new entry is the last, so its index is also the length of the row, and it appears where it
// belongs.
Result::Result(int seq, int index) : seq(seq), index(index), images(newGroup().setPosition(placeAmong(index))) {
    const double tile = meta().tileSize;
    const Box box{0, 0, 3 * tile, 2 * tile};
    newFrame(images, box, 0.5, rgb(0xd5d2e3));
    sprites().getSprite("unit", images, {-0.75 * tile, 0}).setSequence("fruit" + std::to_string(seq));
    text = newText(images, std::to_string(count), {box.right() - tile / 4, 0}, {.size = tile}).setAnchor(1, 0.5);
}

Point Result::placeAmong(int entries) const {
    const double tile = meta().tileSize;
    // Centres the row on x0: of three entries, the first stands 3.75 tiles to the left, the second
    // on x0 and the third 3.75 tiles to the right.
    return {meta().x0 + (index - (entries + 1) / 2.0) * 3.75 * tile, meta().pos.frame.top() + 1.5 * tile};
}

void Result::addCount(int amount) {
    count += amount;
    text.setNumber(count);
}

void Result::reloadPos(int entries) const {
    // Two kinds caught within 100 ms would otherwise leave two slides pulling at the same x.
    cancel(images);
    animate(images).xTo(placeAmong(entries).x).over(100ms);
}

void Result::clearSelf(Millis delay) const {
    const double farAbove = images.y() - 100 * meta().tileSize;
    animate(images)
        .after(delay)
        .yTo(farAbove)
        .over(500ms)
        .eased(ease::in<ease::back>)
        .onStart(playLeavingSound)
        .thenRemove();
}

} // namespace GameUIs
