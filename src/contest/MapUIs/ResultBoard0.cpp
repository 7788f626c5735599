/*
 * Scrolls a header, a line and the ranked results up the screen, faster while a finger is down.
 * When the last label has arrived, the board clears itself and hands the player's points to the
 * map screen. A ticking sound runs alongside from construction until then.
 */
#include "contest/MapUIs/ResultBoard0.h"

#include "contest/Services.h"

namespace MapUIs {

using namespace platform;
using namespace shell;
using Maps::Label0;

namespace {

constexpr Millis timeToCrossScreen = 3000ms;
constexpr double fastFactor = 3;
/// Between the header and the first entrant.
constexpr double linePlace = 0.75;

} // namespace

ResultBoard0::ResultBoard0(Maps::ContestMap& engine, std::vector<Maps::Result> results) : engine(engine) {
    const Maps::ContestMap::Sizes size = engine.size();
    // The header comes first, so `labels.back()` is the lowest-ranked entrant, or the header
    // itself if there are no results.
    labels.emplace_back(size);
    const Box box{meta().x0, Label0::startOf(size, linePlace), 1.25 * contest::metrics().pos.map.width,
                  size.small / 10};
    line = newRoundedRect({}, box, box.height / 2);

    for (const Maps::Standing& standing : Maps::rankResults(std::move(results))) {
        labels.emplace_back(size, standing);
        if (standing.isPlayer()) {
            point = standing.point;
        }
    }
    tick();
}

void ResultBoard0::update(Millis dt) {
    if (status == Status::done) {
        return;
    }
    // With `ah` at 900, a frame of 30 ms moves everything by 9, or by 27 when fast.
    const double distance = dt / timeToCrossScreen * meta().ah * (isFast ? fastFactor : 1);
    for (const Label0& label : labels) {
        label.update(distance);
    }
    line.setY(line.y() - distance);
    if (labels.back().isArrived()) {
        finish();
    }
}

bool ResultBoard0::touchListener(const Touch& touch) {
    isFast = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    return true;
}

void ResultBoard0::tick() {
    // Each tick sets up the next one, and `nextTick` holds the pending timer, so one cancel in
    // `finish` ends the chain.
    nextTick = timer(500ms).then(*this, [this] {
        sounds().sound("label2");
        tick();
    });
}

void ResultBoard0::finish() {
    status = Status::done;
    for (const Label0& label : labels) {
        label.clearSelf();
    }
    line.remove();
    nextTick.cancel();
    engine.addPoint(point);
}

} // namespace MapUIs
