/*
 * Draws one line of the shop and carries out its purchases. A press is either refused with an
 * error or goes through the hub, which gives access to the coins, the stock box, the missions and
 * the guide. The price is read once, at construction.
 */
#include "hub/MapUIs/Item.h"

#include "hub/Commons/Coin.h"
#include "hub/Commons/Tutorial.h"
#include "hub/MapUIs/Info.h"
#include "hub/MapUIs/Layout.h"
#include "shell/Commons/ErrorNotice.h"
#include "shell/Commons/Palette.h"

namespace MapUIs {

using namespace platform;
using namespace shell;
using Maps::Hub;

Item::Item(Hub& hub, int index) : hub(hub), index(index), cost(properties().getProperty(index, &Data::ItemRow::cost)) {
    constexpr double spacing = 100;
    const double icon = layout::icon();
    const double margin = icon / 4;
    const double width = layout::columnWidth();
    const Box box{meta().pos.screen.right() - width / 2, meta().y0 + (index - 2) * spacing - icon / 2, width, icon};

    addImage(sprites().getUnit(id(), {}, {box.left() + margin + icon / 2, box.y}, icon));
    const Text price = newText({}, std::to_string(cost), {box.left() + 1.5 * margin + icon, box.y}, {.size = icon});
    addImage(Commons::fitText(price, width - 2 * icon - 3 * margin).setAnchor(0, 0.5).setFill(Commons::palette::gold));
    button = addImage(sprites().getUnit("plus", {}, {box.right() - margin - icon / 2, box.y}, icon));
    button.onTap(*this, [this] { pressButton(); });
}

void Item::pressButton() {
    const int stock = user().games().*Data::GameRecord::item(index);
    // Everything that can refuse the purchase is tested before anything changes, so coins are
    // never taken for an item that the stock has no room for.
    if (hub.getStatus() != Hub::Status::doing || cost > hub.coin().target() || !Data::canAdd(stock, 1)) {
        Commons::showError("coin");
        return;
    }
    // A positive amount spends coins here, while the stock box's method of the same name adds
    // items.
    hub.coin().costCoin(cost, "item", id());
    hub.stock(index).costCoin(1);
    hub.checkMission(Data::MissionTarget::item, index);
    hub.guide().pressButton(id());
}

} // namespace MapUIs
