/*
 * Leads the title through its states. readyPlay goes to the consent question if no answer is
 * stored, and otherwise straight to doing. Later changes come back through setStatus, which
 * records the status before it acts on it and passes it to the UI.
 */
#include "title/Homes/HomeManager.h"

#include "shell/Services.h"

namespace Homes {

using namespace shell;

void HomeManager::startPlay() {
    ui.startPlay();
    control.startPlay();
}

void HomeManager::readyPlay() {
    user().clearSend();
    setStatus(user().options().consent ? Status::doing : Status::consent);
}

void HomeManager::hidePlay() {
    ui.hidePlay();
    control.hidePlay();
}

void HomeManager::endPlay() {
    control.endPlay();
}

void HomeManager::setStatus(Status next) {
    current = next;
    if (next == Status::doing) {
        sounds().sound("home1");
        control.setButtonVisible(true);
    } else if (next == Status::change) {
        sounds().sound("clear1");
        changeScene();
    }
    ui.setStatus(next);
}

void HomeManager::changeScene() {
    platform::gotoScene("Scenes.Map");
}

} // namespace Homes
