/*
 * Holds at most one item on offer and shows the buy button only while there is one. `setItem`
 * replaces the offer, `pressButton` turns it into a purchase, and `disable` is the way back to the
 * empty, hidden state. The pulse's animations share one tag, so that `disable` can cancel them
 * together.
 */
#include "stages/Shops/SellBoard.h"

#include "hub/Commons/Palette.h"
#include "stagekit/Commons/Look.h"
#include "stagekit/Services.h"

namespace Shops {

using namespace platform;
using namespace shell;
using stagekit::record;

namespace {

constexpr const char* tag = "sellBoardTag";

Box besideAvatar(Box button) {
    // Keeps the right button's size and x, but takes the avatar's height on the screen.
    button.y = meta().shops.value().unit.centre.y;
    return button;
}

} // namespace

SellBoard::SellBoard()
    : box(besideAvatar(meta().uis.rightButton)), images(newGroup().setPosition(box.centre()).hide()),
      buy(sprites().getSprite("button3", images, {}).setSequence("big")),
      text(newEmbossedText(images, {}, {}, {.size = 0.2 * box.height}).setFill(Commons::palette::orange)) {}

void SellBoard::startPlay() {
    disable();
    loadLang();
}

void SellBoard::loadLang() const {
    text.setText(script("buy"));
}

void SellBoard::setItem(Item item) {
    // Runs for an owned item too, so that trying one on removes the former offer.
    disable();
    if (!record().isOwned(item.part, item.id)) {
        offered = item;
        images.show();
        effectBuyButton();
    }
}

void SellBoard::disable() {
    cancel(tag);
    offered.reset();
    images.hide();
}

bool SellBoard::isSelected(Point point) const {
    return offered && Commons::isOn(box, point);
}

std::optional<Item> SellBoard::pressButton() {
    // A copy, since `disable` empties `offered` before the item is returned.
    const std::optional<Item> item = offered;
    if (!item || !record().purchase(item->part, item->id)) {
        return std::nullopt;
    }
    disable();
    return item;
}

// One round lasts 1000ms: the width swells from 0 to 700, the height from 400 to 700, and both
// shrink back by 1000, when the next round starts.
void SellBoard::effectBuyButton() const {
    const double rest = buy.fitWidth(box.width).xScale();
    const double swollen = 1.3 * rest;
    animate(buy).to(Property::xScale, swollen).over(700ms).tagged(tag);
    animate(buy).after(400ms).to(Property::yScale, swollen).over(300ms).tagged(tag);
    animate(buy).after(700ms).scaleTo(rest).over(300ms).tagged(tag).then(*this, [this] { effectBuyButton(); });
}

} // namespace Shops
