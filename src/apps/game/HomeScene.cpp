#include "apps/game/Game.h"
#include "shell/Scenes/Blank.h"

void apps::addHomeScene() {
    shell::addScene("Scenes.Home", std::make_unique<Scenes::Blank>());
}
