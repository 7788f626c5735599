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
        setStatus(Status::sell, strip.group(), strip.getSellPosition(1));
    } else if (isBuyStatus()) {
        setStatus(Status::buy, {}, buyButton);
    }
}

void Tutorial::pressButton(std::string_view name) {
    if ((status == Status::first && name == "play") || (status == Status::sell && name == "fruit1") ||
        (status == Status::buy && name == "item1")) {
        user().setGame(&Data::GameRecord::tutorial, static_cast<int>(status) + 1);
    }
    checkTutorial();
}

bool Tutorial::isAt(Status step) {
    return user().games().tutorial == static_cast<int>(step);
}

bool Tutorial::isSellStatus() {
    return isAt(Status::sell) && user().games().level == levelOfSale && user().getFruit(1) > 0;
}

bool Tutorial::isBuyStatus() const {
    return isAt(Status::buy) && user().games().level == levelOfPurchase && coin.count() >= coinsForPurchase;
}

void Tutorial::setStatus(Status step, Group layer, Point at) {
    status = step;
    arrow = sprites().getSprite("arrow", layer, at).fitWidth(2 * meta().tileSize).setAnchor(0.5, 1).play();
}

} // namespace Commons
