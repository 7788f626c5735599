#include "apps/game/Game.h"
#include "shell/Scenes/Blank.h"

void apps::addGameScene() {
    shell::addScene("Scenes.Game", std::make_unique<Scenes::Blank>());
}
