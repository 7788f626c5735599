#include "apps/stages/Stages.h"

#include "apps/config.h"
#include "shell/Scenes/Logo.h"
#include "stagekit/Services.h"

namespace apps {

shell::Program stages() {
    const auto start = [] {
        shell::addScene("Scenes.Logo", std::make_unique<Scenes::Logo>(initStageServices));
        addScreenScenes();
        addArenaScene();
        platform::gotoScene("Scenes.Logo");
    };
    return {.folderName = "quorvane-stages", .settings = config::stagesSettings(), .start = start};
}

void initStageServices() {
    stagekit::initDataManager();
    addArenaSheets();
    addScreenSheets();
}

} // namespace apps
