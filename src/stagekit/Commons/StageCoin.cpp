#include "stagekit/Commons/StageCoin.h"

#include "shell/Services.h"

namespace Commons {

namespace {

/// The star bar has the counter's usual place, so it goes one row down, under the badge and the bar.
Data::LayoutBox secondRow() {
    const auto& uis = shell::meta().uis;
    return {uis.level.left() + uis.coin.width / 2, uis.coin.y + 1.25 * uis.coin.height, uis.coin.width,
            uis.coin.height};
}

} // namespace

StageCoin::StageCoin() : Coin(secondRow()) {}

void StageCoin::startPlay(Region region) {
    Coin::startPlay();
    setVisible(region != Region::game);
}

} // namespace Commons
