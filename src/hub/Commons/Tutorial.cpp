/*
 * Leads a new player through playing, selling and buying with an arrow at the place to press. The
 * saved progress tells which step is due, while status holds the step that the arrow was last
 * placed for. pressButton() saves the next step when the awaited button is pressed, and
 * checkTutorial() brings the arrow into line.
 */
#include "hub/Commons/Tutorial.h"

#include "hub/Commons/Coin.h"
#include "hub/MapUIs/UnitScroller.h"
#include "shell/Services.h"

namespace Commons {

using namespace platform;
using namespace shell;

namespace {

constexpr int levelOfSale = 2;
constexpr int levelOfPurchase = 3;
constexpr int coinsForPurchase = 200;

} // namespace

void Tutorial::checkTutorial() {
    // A call either deals with the standing arrow or places a new one, not both. After "play" is
    // pressed the arrow goes, and the one for selling needs a later call.
    if (arrow.exists()) {
        if (isAt(Status::first)) {
            // Play is raised whenever it fades in.
            arrow.toFront();
        } else {
            removeArrow();
        }
    } else if (isAt(Status::first)) {
        setStatus(Status::first, {}, meta().uis.playButton.centre());
    } else if (isSellStatus()) {
        // The arrow joins the strip's own group, so it moves along with the strip.
        setStatus(Status::sell, strip.group(), strip.getSellPosition(1));
    } else if (isBuyStatus()) {
        setStatus(Status::buy, {}, buyButton);
    }
}

void Tutorial::pressButton(std::string_view name) {
    // The test is on status, not on the saved step alone, so a press counts for the step that the
    // arrow was placed for.
    if (status == Status::first && name == "play") {
        reach(Status::sell);
    } else if (status == Status::sell && name == "fruit1") {
        reach(Status::buy);
    } else if (status == Status::buy && name == "item1") {
        reach(Status::done);
    }
    checkTutorial();
}

/// Stored files hold these numbers, so they never change. A saved number that no step has means none is due.
int Tutorial::progressAt(Status step) {
    switch (step) {
    case Status::first:
        return 1;
    case Status::sell:
        return 2;
    case Status::buy:
        return 3;
    case Status::done:
        return 4;
    case Status::none:
        break;
    }
    return 0;
}

void Tutorial::reach(Status step) {
    user().setGame(&Data::GameRecord::tutorial, progressAt(step));
}

bool Tutorial::isAt(Status step) {
    // progressAt() gives 0 for none, so without the first test a saved 0 would match it.
    return step != Status::none && user().games().tutorial == progressAt(step);
}

bool Tutorial::isSellStatus() {
    return isAt(Status::sell) && user().games().level == levelOfSale && user().getFruit(1) > 0;
}

bool Tutorial::isBuyStatus() const {
    // This reads the number shown, not the saved total: while the counter is still climbing past
    // 190, the step is not yet due.
    return isAt(Status::buy) && user().games().level == levelOfPurchase && coin.count() >= coinsForPurchase;
}

void Tutorial::setStatus(Status step, Group layer, Point at) {
    status = step;
    // The anchor puts the middle of the arrow's lower edge on the point, so the arrow stands above
    // its target.
    arrow = sprites().getSprite("arrow", layer, at).fitWidth(2 * meta().tileSize).setAnchor(0.5, 1).play();
}

} // namespace Commons
