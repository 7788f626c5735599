#include "workbench/ArenaDrag.h"

#include "apps/stages/Stages.h"
#include "arena/Games/GameManager1.h"
#include "shell/Scenes/SceneShell.h"
#include "stagekit/Services.h"

namespace workbench {

using Commons::Region;

namespace {

/// Stands in for the screens that follow a battle: it opens the next stage when that is due, and goes back in.
class NextBattle final : public platform::Scene {
public:
    void create(platform::Group /*view*/) override {}
    void hide(platform::Phase /*phase*/) override {}

    void show(platform::Phase phase) override {
        if (phase != platform::Phase::did) {
            return;
        }
        if (stagekit::record().isStarFull()) {
            stagekit::record().levelUp();
        }
        Commons::openScreen(Region::game);
    }
};

} // namespace

void startArenaDrag() {
    const auto makeManager = [](platform::Group view) {
        return std::make_unique<Games::GameManager1>(platform::newGroup(view), Games::GameManager1::Control::drag);
    };

    apps::initStageServices();
    shell::addScene(sceneOf(Region::game), std::make_unique<Scenes::SceneShell>(makeManager));
    shell::addScene(sceneOf(Region::home), std::make_unique<NextBattle>());
    shell::addScene(sceneOf(Region::stage), std::make_unique<NextBattle>());
    platform::gotoScene(sceneOf(Region::game));
}

} // namespace workbench
