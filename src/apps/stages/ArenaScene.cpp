/*
 * Supplies the arena's share of the stage design: its sheets, its text keys and the battle scene,
 * which is set to Control::finger.
 */
#include "apps/stages/Stages.h"
#include "arena/GameUIs/Tutorial.h"
#include "arena/Games/GameManager1.h"
#include "arena/Sheets.h"
#include "shell/Scenes/SceneShell.h"

void apps::addArenaSheets() {
    arena::addSheets();
}

std::vector<std::string> apps::arenaTexts() {
    // The tutorial lists its own keys, so a page added there is included here. Only the tap and
    // pause texts are named by hand.
    std::vector<std::string> keys = GameUIs::Tutorial::textKeys();
    keys.insert(keys.end(), {"tapToStart", "pauseContinue", "pauseYes", "pauseNo"});
    return keys;
}

void apps::addArenaScene() {
    const auto makeManager = [](platform::Group view) {
        return std::make_unique<Games::GameManager1>(platform::newGroup(view), Games::GameManager1::Control::finger);
    };
    shell::addScene("Scenes.Game",
                    std::make_unique<Scenes::SceneShell>(makeManager, Scenes::SceneShell::Errors::reported));
}
