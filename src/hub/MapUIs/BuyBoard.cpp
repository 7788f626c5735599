/*
 * Shows the sum on offer and turns the answer into the hub's next status. A press is only
 * remembered in `target`; `afterBoard` later sends the hub to "ads" for yes and back to "doing"
 * for anything else.
 */
#include "hub/MapUIs/BuyBoard.h"

#include "shell/Commons/ErrorNotice.h"
#include "shell/Data/AdsManager.h"
#include "shell/Services.h"

namespace MapUIs {

using namespace platform;
using namespace shell;
using Maps::Hub;

BuyBoard::BuyBoard(Hub& hub) : Board("buy"), hub(hub) {
    const double tile = meta().tileSize;
    const double x = meta().x0;
    const double y = meta().y0 - 2 * tile;
    addImage(newEmbossedText({}, std::to_string(cost), {x - tile / 4, y}, {.size = tile}).setAnchor(0, 0.5));
    addImage(sprites().getUnit("coin", {}, {x - tile, y}, tile));
}

void BuyBoard::pressButton(int index) {
    target = index;
    if (index == yes && !Data::canAdd(profile().coin(), cost)) {
        // A video would be watched for coins that could not be counted.
        Commons::showError("coin");
    } else if (index == yes && !Data::AdsManager::isLoaded(AdClient::networkName, AdKind::rewardedVideo)) {
        Commons::showError("ads");
    } else {
        // A refused yes never gets here, so the board stays up for another press.
        setBoardVisible(false);
    }
}

void BuyBoard::afterBoard() {
    hub.setStatus(target == yes ? Hub::Status::ads : Hub::Status::doing);
}

} // namespace MapUIs
