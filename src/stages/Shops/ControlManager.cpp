/*
 * Turns touches on the shop's background into actions. The screen's status decides whether the
 * shop, the guide or the potion board gets a touch; for the shop, the point becomes an index, the
 * selection follows it through the phases, and pressButton acts on the result. A category fills
 * the strip, a tile is tried on, and the buy button completes a purchase. Touches are accepted
 * from readyPlay until hidePlay.
 */
#include "stages/Shops/ControlManager.h"

#include "shell/Commons/Palette.h"
#include "stagekit/Services.h"
#include "stagekit/Widgets.h"
#include "stages/Shops/ShopManager.h"

namespace Shops {

using namespace platform;
using namespace shell;
using namespace stagekit;
using Commons::Navigation;
using Commons::Selection;
using Commons::Status;

namespace {

Image newBackground(Group layer) {
    const Box frame = meta().pos.frame;
    // The picture is fitted to the frame's height alone, so this fill covers any width that it
    // leaves free.
    newRect(layer, frame).setFill(Commons::palette::ground);
    return newImage(layer, "Res/Backgrounds/t1.png", frame.centre()).fitHeight(frame.height);
}

} // namespace

ControlManager::ControlManager(ShopManager& engine, Group baseGroup, Group unitGroup)
    : engine(engine), base(newBackground(baseGroup)), navigation(engine, Commons::Region::home, "home"),
      scroller(unitGroup, buy), selection([this](int index, bool isDown) { setSelectedIndex(index, isDown); }) {
    for (const Data::Part part : Data::costumeParts) {
        // size() is read before the new button is added, so the first part gets box 0, the second
        // box 1, and so on. The layout needs a box for every costume part.
        categories.emplace_back(part, meta().shops.value().items.at(categories.size()));
    }
}

void ControlManager::startPlay() {
    selection.drop();
    Navigation::startPlay();
    buy.startPlay();
    for (Button& category : categories) {
        category.startPlay();
    }
    scroller.hide();
    base.show();
}

void ControlManager::readyPlay() {
    base.onTouch(*this, [this](const Touch& touch) { return routeTouch(touch); });
    for (Button& category : categories) {
        category.setEnabled(true);
    }
    // This must follow the loop, because setEnabled clears the pressed look. Each visit opens with
    // the hats.
    pressItem(Data::Part::hat);
}

void ControlManager::hidePlay() {
    Navigation::hidePlay();
    buy.disable();
    for (Button& category : categories) {
        category.setEnabled(false);
    }
    base.clearTouch();
    scroller.hide();
}

void ControlManager::update() {
    // The strip is moved along only while the selection rests on it, not while a button is held.
    if (selection.index() == mapIndex) {
        scroller.update();
    }
}

bool ControlManager::routeTouch(const Touch& touch) {
    const Status status = engine.getStatus();
    // The second tutorial step is played on the shop's own controls, whereas the first and third
    // belong to the guide. In a status not named here the touch is taken without effect.
    if (status == Status::doing || status == Status::tutorial2) {
        touchListener(touch);
    } else if (status == Status::tutorial1 || status == Status::tutorial3) {
        guide().touchListener(touch);
    } else if (status == Status::potion) {
        potionBoard().touchListener(touch);
    }
    return true;
}

void ControlManager::touchListener(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        // The scroller hears of every touch, wherever it lands, and does so before pressButton, so
        // pressTile is asked after the latest point has arrived.
        scroller.hold(touch.point);
    } else {
        scroller.follow(touch.point);
    }
    pressButton(selection.follow(touch.phase, getTouchedIndex(touch.point)));
}

int ControlManager::getTouchedIndex(Point point) const {
    // The option menu lies over everything, and the buy button over the two navigation buttons.
    const int shared = Navigation::getTouchedIndex(point);
    if (Navigation::isOptionIndex(shared)) {
        return shared;
    }
    if (buy.isSelected(point)) {
        return buyIndex;
    }
    if (shared != Selection::none) {
        return shared;
    }
    // Goes from the last category to the first, so the later one wins if two boxes overlap.
    // Indices run from firstItemIndex to mapIndex - 1, one for each category.
    for (int index = mapIndex - 1; index >= firstItemIndex; --index) {
        if (categories.at(index - firstItemIndex).isSelected(point)) {
            return index;
        }
    }
    // The strip comes last, so whatever lies over it is found first.
    return scroller.isInMap(point) ? mapIndex : Selection::none;
}

Button* ControlManager::categoryAt(int index) {
    // Null for an index outside the categories; both callers use that to tell categories from
    // other targets.
    return index >= firstItemIndex && index < mapIndex ? &categories.at(index - firstItemIndex) : nullptr;
}

void ControlManager::setSelectedIndex(int index, bool isDown) {
    if (const Button* category = categoryAt(index)) {
        category->setSelected(isDown);
    }
}

void ControlManager::pressButton(int index) {
    if (index == mapIndex) {
        // Without an item from the scroller, the press does nothing.
        if (const std::optional<Item> item = scroller.pressTile()) {
            engine.tryOn(*item);
        }
    } else if (index == buyIndex) {
        pressBuy();
    } else if (const Button* category = categoryAt(index)) {
        pressItem(category->part());
        // Played here and not in pressItem, so that the choice of the hats in readyPlay stays
        // silent.
        sounds().sound("comboButton1");
    } else {
        // Everything left over lands here, including no target at all, which the navigation
        // ignores. After an option entry the labels are read again, as it may have changed the
        // language.
        navigation.pressButton(index);
        if (Navigation::isOptionIndex(index)) {
            loadLang();
        }
    }
}

void ControlManager::pressItem(Data::Part part) {
    for (Button& category : categories) {
        category.setPressed(category.part() == part);
    }
    // The button's item belongs to the strip that is about to be replaced. The scroller was given
    // this button, so it is disabled before setItem and not after, which could undo what the
    // scroller sets.
    buy.disable();
    scroller.setItem(part);
}

void ControlManager::pressBuy() {
    // An empty result means that nothing was bought, and then neither the tiles nor the screen are
    // told. Otherwise the tiles are refreshed before the screen completes the purchase.
    if (const std::optional<Item> item = buy.pressButton()) {
        scroller.refresh();
        engine.completePurchase(*item);
    }
}

void ControlManager::loadLang() const {
    buy.loadLang();
    for (const Button& category : categories) {
        category.loadLang();
    }
}

} // namespace Shops
