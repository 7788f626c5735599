/*
 * Puts the stage design together from the screens and the arena. The start step registers the logo
 * and both sets of scenes before it goes to the logo, while initStageServices() merges the sheets
 * and texts of both into one set-up call.
 */
#include "apps/stages/Stages.h"

#include "apps/config.h"
#include "shell/Scenes/Logo.h"
#include "stagekit/Services.h"

#include <algorithm>

namespace apps {

shell::Program stages() {
    const auto start = [] {
        // The function is passed, not called, so no sheet is added at this point.
        shell::addScene("Scenes.Logo", std::make_unique<Scenes::Logo>(initStageServices));
        addScreenScenes();
        addArenaScene();
        platform::gotoScene("Scenes.Logo");
    };
    return {.folderName = "quorvane-stages", .settings = config::stagesSettings(), .start = start};
}

void initStageServices() {
    std::vector<std::string> texts = arenaTexts();
    std::ranges::copy(screenTexts(), std::back_inserter(texts));
    stagekit::initDataManager({.addSheets =
                                   [] {
                                       addArenaSheets();
                                       addScreenSheets();
                                   },
                               .texts = texts});
}

} // namespace apps
