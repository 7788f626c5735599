#include "apps/stages/Stages.h"
#include "shell/Scenes/Blank.h"
#include "shell/Services.h"

void apps::addScreenSheets() {
    shell::sprites().addCloud();
    shell::sprites().addStageStars();
    shell::sprites().addStageTiles();
}

void apps::addScreenScenes() {
    for (const char* name : {"Scenes.Home", "Scenes.Stage", "Scenes.Shop"}) {
        shell::addScene(name, std::make_unique<Scenes::Blank>());
    }
}
