/*
 * Registers the battle scene, whose manager gets a new group inside the view and whose shell is
 * given Errors::reported.
 */
#include "apps/game/Game.h"
#include "battle/Games/GameManager.h"
#include "shell/Scenes/SceneShell.h"

void apps::addGameScene() {
    using Scenes::SceneShell;
    const auto makeManager = [](platform::Group view) {
        return std::make_unique<Games::GameManager>(platform::newGroup(view));
    };
    shell::addScene("Scenes.Game", std::make_unique<SceneShell>(makeManager, SceneShell::Errors::reported));
}
