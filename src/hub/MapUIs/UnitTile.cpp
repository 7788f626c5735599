/*
 * Draws one slot of the strip and sells from it. `movedIndex` derives the kind and its status from
 * the slot, and `updateImage` redraws everything from those two. A sale changes the saved stock,
 * then the coins, then the missions. When a locked kind opens, `reloadStatus` plays the reveal,
 * which ends by putting the hub back to "doing".
 */
#include "hub/MapUIs/UnitTile.h"

#include "hub/Commons/Coin.h"
#include "hub/Commons/Tutorial.h"
#include "hub/MapUIs/Effects.h"
#include "hub/MapUIs/Layout.h"
#include "shell/Commons/ErrorNotice.h"
#include "shell/Commons/Palette.h"
#include "shell/Commons/Scroller.h"

#include <fmt/format.h>

namespace MapUIs {

using namespace platform;
using namespace shell;
using Commons::fitText;
using Data::FruitRow;
using Data::MissionTarget;
using Maps::Hub;
namespace palette = Commons::palette;

// The pictures start without a place or real content; `updateImage` supplies both.
UnitTile::UnitTile(Commons::Scroller& engine, Data::Cell home, Hub& hub) : Tile(engine, home), hub(hub) {
    const Group layer = engine.group();
    const double icon = layout::icon();
    image = sprites().getUnit("fruit1", layer, {}, 1.5 * icon);
    coin = sprites().getUnit("coin", layer, {}, 0.75 * icon);
    cost = newText(layer, "0", {}, {.size = icon}).setAnchor(0, 0.5).setFill(palette::gold);
    lock = newText(layer, "0", {}, {.size = icon}).setFill(palette::stone);
    base = sprites().getSprite("base", layer, {}).setSequence("2").fitHeight(layout::row());
    count = newText(layer, "0", {}, {.size = 0.75 * icon});
    button = sprites().getUnit("minus", layer, {}, layout::row());
    button.onTap(*this, [this] { pressButton(); });
    // `updateImage` shows and hides only what is listed here, so a new picture must be added too.
    images = {image, coin, cost, lock, base, count, button};
}

Point UnitTile::buttonOffset() {
    // The scroller's `getSellPosition` uses this as well, so a change moves the button and that
    // point together.
    return {0, 2.5 * layout::icon()};
}

void UnitTile::movedIndex() {
    kind = engine.getMapFromTile(slot());
    status = loadStatus();
    updateImage();
}

UnitTile::Status UnitTile::loadStatus() const {
    // Comes first, so that the stock is looked up only for real kinds.
    if (kind < 1 || kind > Data::MetaManager::maxCounts.fruit) {
        return Status::blank;
    }
    // A negative stock marks a kind that is not open yet; zero means open but sold out.
    return user().getFruit(kind) < 0 ? Status::locked : Status::open;
}

void UnitTile::updateImage() const {
    const double icon = layout::icon();
    const double row = layout::row();
    const Point at = position();
    image.setPosition(at + Point{0, -2.25 * icon});
    coin.setPosition(at + Point{-icon, -row / 2});
    cost.setPosition(at + Point{-icon / 4, -row / 2});
    lock.setPosition(at);
    base.setPosition(at + Point{0, row / 2});
    count.setPosition(base.position());
    button.setPosition(at + buttonOffset());

    for (const Object each : images) {
        // The lock text shows only when locked and the other six only when open. A blank tile
        // matches neither, so it hides them all.
        each.setVisible(status == (each == lock ? Status::locked : Status::open));
    }
    if (status == Status::open) {
        image.setSequence(id());
        cost.setNumber(properties().getProperty(kind, &FruitRow::reward));
        showCount();
    } else if (status == Status::locked) {
        lock.setText(fmt::format("OPEN\nLEVEL {}", properties().getProperty(kind, &FruitRow::open)));
        fitText(lock, 0.8 * layout::columnWidth());
    }
}

void UnitTile::showCount() const {
    fitText(count.setNumber(user().getFruit(kind)), 2 * layout::row());
}

void UnitTile::pressButton() {
    // Further out, the button lies under a side mask.
    const double reach = 1.25 * layout::columnWidth();
    // The tile's position belongs to the scrolling layer, so it is converted before it is compared
    // with the fixed `x0`. A tile one column off centre still sells; one 1.25 columns off does
    // not.
    const double offCentre = std::abs(engine.group().localToContent(position()).x - meta().x0);
    if (hub.getStatus() != Hub::Status::doing || offCentre >= reach) {
        return;
    }
    if (user().getFruit(kind) < 1) {
        Commons::showError("count");
        return;
    }
    const int reward = properties().getProperty(kind, &FruitRow::reward);
    // The fruit is kept rather than sold for coins that could not be counted.
    if (!Data::canAdd(user().coin(), reward)) {
        sounds().sound("error1");
        return;
    }
    user().addFruit(kind, -1);
    hub.guide().pressButton(id());
    showCount();
    // A negative cost pays coins in.
    hub.coin().costCoin(-reward, "fruit", id());
    hub.checkMission(MissionTarget::fruit, kind);
}

void UnitTile::reloadStatus() {
    // `status` holds what is drawn and `loadStatus` what is saved. They are made equal before the
    // effect, so the reveal plays once.
    if (status == Status::locked && loadStatus() == Status::open) {
        status = Status::open;
        updateImage();
        effectOpen();
    }
}

void UnitTile::effectOpen() {
    constexpr Millis time = 2000ms;
    sounds().sound("result1");
    // Replaces the fruit's picture that `updateImage` has just set; the timer brings it back after
    // 2000 ms.
    image.setSequence("show").play();
    effectConfetti(engine.group(), image.position(), image.bounds().width / 4, time);
    timer(time).then(*this, [this] {
        sounds().sound("open2");
        image.setSequence(id());
        hub.setStatus(Hub::Status::doing);
    });
}

} // namespace MapUIs
