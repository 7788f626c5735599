#include "apps/stages/Stages.h"
#include "shell/Scenes/SceneShell.h"
#include "shell/Services.h"
#include "stages/Homes0/HomeManager.h"
#include "stages/Shops/ShopManager.h"
#include "stages/Stages/StageManager.h"

namespace {

using Commons::Region;
using platform::Group;
using platform::newGroup;

void addScreen(Region region, Scenes::SceneShell::MakeManager makeManager) {
    shell::addScene(sceneOf(region), std::make_unique<Scenes::SceneShell>(std::move(makeManager)));
}

/// For a screen whose strip slides on a layer of its own, above the background's.
template <class Manager> std::unique_ptr<shell::SceneManager> makeWithStrip(Group view) {
    const Group baseGroup = newGroup(view);
    return std::make_unique<Manager>(baseGroup, newGroup(view));
}

} // namespace

void apps::addScreenSheets() {
    shell::sprites().addCloud();
    shell::sprites().addStageStars();
    shell::sprites().addStageTiles();
    Shops::addSheets();
}

std::vector<std::string> apps::screenTexts() {
    // The shop's categories and its sell board, the stage board's labels and the rate prompt.
    return {"hat", "cloak", "broom", "buy", "reward", "needs", "rateScript", "rateYes", "rateNo", "rateLater"};
}

void apps::addScreenScenes() {
    addScreen(Region::home, [](Group view) { return std::make_unique<Homes0::HomeManager>(newGroup(view)); });
    addScreen(Region::stage, makeWithStrip<Stages::StageManager>);
    addScreen(Region::shop, makeWithStrip<Shops::ShopManager>);
}
