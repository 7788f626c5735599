/*
 * Describes the main game as a Program whose start step registers the logo, home, map and game
 * scenes before it goes to the logo.
 */
#include "apps/game/Game.h"

#include "apps/config.h"
#include "shell/Scenes/Logo.h"
#include "shell/Services.h"

namespace apps {

shell::Program game() {
    const auto start = [] {
        shell::addScene("Scenes.Logo", std::make_unique<Scenes::Logo>(shell::initDataManager));
        addHomeScene();
        addMapScene();
        addGameScene();
        platform::gotoScene("Scenes.Logo");
    };
    return {.folderName = "quorvane", .settings = config::gameSettings(), .start = start};
}

} // namespace apps
