#include "apps/game/Game.h"
#include "shell/Scenes/Blank.h"

void apps::addMapScene() {
    shell::addScene("Scenes.Map", std::make_unique<Scenes::Blank>());
}
