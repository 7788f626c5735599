/*
 * Shows an offer with its sum and two answer buttons, and turns the answer into the map screen's
 * next status. A yes first has to pass the `accept` of the derived board. The status is only noted
 * while the board is up, and is sent by `afterBoard`.
 */
#include "contest/MapUIs/OfferBoard.h"

#include "contest/Services.h"
#include "shell/Commons/ErrorNotice.h"
#include "shell/Commons/Palette.h"
#include "shell/Commons/PressButton.h"
#include "shell/Data/AdsManager.h"

namespace MapUIs {

using namespace platform;
using namespace shell;
using contest::metrics;

namespace {

// In the boards' unit, below the centre.
constexpr double yesRow = 2.5;
constexpr double noRow = 4;

} // namespace

OfferBoard::OfferBoard(Maps::ContestMap& engine, const std::string& name, int cost, Status accepted)
    : PanelBoard({8, 10}), engine(engine), cost(cost), accepted(accepted), yesButton(metrics().squareAt(2, yesRow)),
      noButton(metrics().squareAt(2, noRow)) {
    const double ui = metrics().pos.ui;
    addImage(newText({}, script(name + "text"), metrics().at(0, -3.5), {.size = ui / 2, .wrapWidth = 6.4 * ui}));
    addImage(newText({}, script(name + "yes"), metrics().at(-1.2, yesRow), {.size = ui / 2}));
    addImage(newText({}, script(name + "no"), metrics().at(-1.2, noRow), {.size = ui / 2}));
    const Text coinText = newEmbossedText({}, std::to_string(cost), metrics().at(0.25, 0), {.size = ui});
    addImage(coinText.setFill(Commons::palette::gold));
    // A long number would run into a coin that kept its usual place.
    const Point usual = metrics().at(-0.75, 0);
    // With a unit of 20 and the usual x at 185, a text starting at 190 moves the coin to 190 - 12
    // = 178, while one starting at 200 leaves it at 185.
    addImage(sprites().getUnit("coin", {}, {std::min(usual.x, coinText.bounds().left() - 0.6 * ui), usual.y}, ui));
    using Commons::PressButton;
    addButton<PressButton>([this](PressButton& /*yes*/) { answer(true); }, "yes", yesButton);
    addButton<PressButton>([this](PressButton& /*no*/) { answer(false); }, "no", noButton);
}

void OfferBoard::answer(bool isTaken) {
    // `accept` is not asked for a no. If it fails, `target` is unchanged and the player can answer
    // again.
    if (isTaken && !accept()) {
        return;
    }
    // Set before the board is dismissed, because `afterBoard` reads it.
    target = isTaken ? accepted : Status::doing;
    dismiss();
}

bool SkinBoard::accept() {
    if (!contest::player().costCoin(cost)) {
        Commons::showError("coin");
        return false;
    }
    // The price has been set aside by now, so the counter heads for the reduced number of coins.
    engine.coin().startPlay();
    return true;
}

// Only checks that a video is ready. Nothing is shown or paid here.
bool AddBoard::accept() {
    const bool isLoaded = Data::AdsManager::isLoaded(AdClient::networkName, AdKind::rewardedVideo);
    if (!isLoaded) {
        Commons::showError("ads");
    }
    return isLoaded;
}

} // namespace MapUIs
