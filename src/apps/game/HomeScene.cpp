#include "apps/game/Game.h"
#include "shell/Scenes/SceneShell.h"
#include "title/Homes/HomeManager.h"

void apps::addHomeScene() {
    // The title draws on the screen's top level, and so needs no layer of the view.
    const auto makeManager = [](platform::Group /*view*/) { return std::make_unique<Homes::HomeManager>(); };
    shell::addScene("Scenes.Home", std::make_unique<Scenes::SceneShell>(makeManager));
}
