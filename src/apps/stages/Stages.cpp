#include "apps/stages/Stages.h"

#include "apps/config.h"
#include "shell/Scenes/Blank.h"
#include "shell/Scenes/Logo.h"

namespace apps {

shell::Program stages() {
    const auto start = [] {
        shell::addScene("Scenes.Logo", std::make_unique<Scenes::Logo>([] {}));
        shell::addScene("Scenes.Home", std::make_unique<Scenes::Blank>());
        platform::gotoScene("Scenes.Logo");
    };
    return {.folderName = "quorvane-stages", .settings = config::stagesSettings(), .start = start};
}

} // namespace apps
