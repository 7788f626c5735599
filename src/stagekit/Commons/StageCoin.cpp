#include "stagekit/Commons/StageCoin.h"

#include "shell/Services.h"

namespace Commons {

namespace {

/// The star bar has the counter's usual place, so it goes one row down, under the badge and the bar. There it
/// is a little smaller, to stay clear of the shop's category buttons and the guide's box.
Data::LayoutBox secondRow() {
    constexpr double scale = 0.8;

    const auto& uis = shell::meta().uis;
    const double width = scale * uis.coin.width;
    return {uis.level.left() + width / 2, uis.coin.y + 1.07 * uis.coin.height, width, scale * uis.coin.height};
}

} // namespace

StageCoin::StageCoin() : Coin(secondRow()) {}

void StageCoin::startPlay(Region region) {
    Coin::startPlay();
    setVisible(region != Region::game);
}

} // namespace Commons
