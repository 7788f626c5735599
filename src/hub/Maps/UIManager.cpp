#include "hub/Maps/UIManager.h"

#include "hub/MapUIs/Effects.h"
#include "hub/MapUIs/Layout.h"
#include "shell/Commons/Palette.h"
#include "shell/Services.h"

namespace Maps {

using namespace platform;
using namespace shell;
using namespace MapUIs;

namespace {

/// From the stall to the screen's left edge (-1) or its right edge (+1).
Rect newMask(int side) {
    const double width = (meta().aw - layout::stallWidth()) / 2;
    const Box box{meta().x0 + side * (meta().aw - width) / 2, meta().y0, width, layout::columnHeight};
    return newRect({}, box).setFill(Commons::palette::ground).hide();
}

void offerCoins(Hub& hub) {
    if (hub.getStatus() == Hub::Status::doing) {
        hub.setStatus(Hub::Status::buyBoard);
    }
}

} // namespace

UIManager::UIManager(Hub& engine)
    : masks{newMask(-1), newMask(+1)}, board(engine), counter(meta().uis.coin, [&engine] { offerCoins(engine); }),
      infos{Info(1), Info(2), Info(3)}, items{Item(engine, 1), Item(engine, 2), Item(engine, 3)},
      level(meta().uis.level, [] { return user().games().level; }) {}

void UIManager::startPlay() {
    // With the panels, or the outer tiles would show through the items while the scene blends in.
    setMaskVisible(true);
    missions.startPlay();
    for (Info& info : infos) {
        info.startPlay();
    }
    for (Item& each : items) {
        each.startPlay();
    }
    counter.startPlay();
    level.startPlay();
}

void UIManager::setStatus(Hub::Status status) {
    switch (status) {
    case Hub::Status::buyBoard:
        board.setBoardVisible(true);
        break;
    case Hub::Status::reward:
        effectReward();
        break;
    case Hub::Status::level:
        effectLevel();
        break;
    case Hub::Status::change:
        changeStatus();
        break;
    default:
        break;
    }
}

void UIManager::setMaskVisible(bool isShown) const {
    for (const Rect mask : masks) {
        mask.setVisible(isShown);
    }
}

void UIManager::effectLevel() {
    // The saved state moves on first; the panel goes on showing the finished level until the banner has gone.
    user().levelup();
    missions.effectLevel();
    effectBanner().then(*this, [this] {
        level.reloadData();
        missions.reloadData();
    });
}

void UIManager::effectReward() {
    counter.costCoin(-BuyBoard::cost, "ads", "reward");
    effectCoinRain();
}

void UIManager::changeStatus() {
    counter.setVisible(false);
    level.setVisible(false);
    for (Item& each : items) {
        each.setVisible(false);
    }
    for (Info& info : infos) {
        info.setVisible(false);
    }
    missions.setVisible(false);
}

} // namespace Maps
