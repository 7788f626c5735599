#include "apps/stages/Stages.h"
#include "shell/Scenes/Blank.h"
#include "shell/Services.h"

void apps::addArenaSheets() {
    shell::sprites().addMob0();
}

void apps::addArenaScene() {
    shell::addScene("Scenes.Game", std::make_unique<Scenes::Blank>());
}
