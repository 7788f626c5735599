/*
 * Draws a bar and a text of stars against the stage's goal. reload takes both numbers from the
 * record and the tables, and redraw puts them on the screen, at once or as a glide. addScore
 * raises only the shown count, up to the record's.
 */
#include "stagekit/Commons/Score.h"

#include "stagekit/Commons/Look.h"
#include "stagekit/Services.h"

#include <fmt/format.h>

namespace Commons {

using namespace platform;
using namespace shell;
using namespace stagekit;

namespace {

constexpr const char* tag = "addScoreEffect";

} // namespace

Score::Score() : images(newGroup().hide()) {
    const Box& box = meta().uis.score;
    const double radius = box.height / 4;
    newRoundedRect(images, box, radius).setFill(palette::night);
    bar = newRoundedRect(images, box, radius).setImageFill("Res/UIs/bar.png").setAnchor(0, 0.5).setX(box.left());
    newPlate(images, box, radius).setFill(transparent);
    text = newEmbossedText(images, {}, {box.right() - radius / 2, box.y}, {.size = 0.6 * box.height}).setAnchor(1, 0.5);
}

void Score::startPlay(Region region) {
    setVisible(region != Region::game);
    reload();
    redraw();
}

void Score::refresh() {
    reload();
    redraw(500ms);
}

// Does not reload, so the bar still has the count from the last reload and addScore has room to
// raise it.
void Score::readyResult() {
    setVisible(true);
    redraw();
}

void Score::addScore(int stars) {
    count = std::min(count + stars, record().game().star);
    redraw();
}

void Score::setVisible(bool isShown) {
    cancel(tag);
    images.setVisible(isShown);
}

void Score::reload() {
    count = record().game().star;
    gap = tables().stage(record().game().stage).next;
}

void Score::redraw(Millis time) {
    // Stars beyond the goal are not shown: 12 of 10 reads "10/10" with a full bar. The goal is a
    // divisor below and must not be zero.
    const int shown = std::min(count, gap);
    text.setText(fmt::format("{}/{}", shown, gap));

    const double width = meta().uis.score.width * shown / gap;
    const bool hasLength = width > 1;
    cancel(tag);
    if (time == Millis::zero()) {
        bar.setWidth(width).setVisible(hasLength);
        return;
    }
    // A bar that shrinks to nothing stays visible while it glides, and is hidden at the end.
    bar.setVisible(hasLength || bar.isVisible());
    animate(bar).to(Property::width, width).over(time).tagged(tag).then(*this, [this, hasLength] {
        bar.setVisible(hasLength);
    });
}

} // namespace Commons
