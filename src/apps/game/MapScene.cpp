/*
 * Registers the map scene, whose manager is handed the view itself and not a new group inside it.
 */
#include "apps/game/Game.h"
#include "hub/Maps/MapManager.h"
#include "shell/Scenes/SceneShell.h"

void apps::addMapScene() {
    const auto makeManager = [](platform::Group view) { return std::make_unique<Maps::MapManager>(view); };
    shell::addScene("Scenes.Map", std::make_unique<Scenes::SceneShell>(makeManager));
}
