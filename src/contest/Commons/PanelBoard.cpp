/*
 * Builds the panel and its close button, and hides the board with a sound when that button is
 * released.
 */
#include "contest/Commons/PanelBoard.h"

#include "contest/Services.h"
#include "shell/Commons/PressButton.h"

namespace Commons {

using namespace platform;
using contest::metrics;

PanelBoard::PanelBoard(Size units) : closeButton(metrics().squareAt(units.width / 2, -units.height / 2)) {
    const double ui = metrics().pos.ui;
    const Box base{shell::meta().x0, shell::meta().y0, units.width * ui, units.height * ui};
    setPanel(metrics().setBaseColor(newRoundedRect({}, base, 2 * metrics().uis.round)));
    // pressClose is called on release, not during construction, so a derived board's override is
    // the one that runs.
    addButton<PressButton>([this](PressButton& /*close*/) { pressClose(); }, "close", closeButton,
                           contest::buttonSheet);
}

void PanelBoard::dismiss() {
    shell::sounds().sound("button1");
    setBoardVisible(false);
}

} // namespace Commons
