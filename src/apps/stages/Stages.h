#pragma once

#include "shell/Program.h"

#include <string>
#include <vector>

namespace apps {

/// The stage design, from its logo on.
shell::Program stages();

// Its pieces, for a program that starts elsewhere or replaces some.
/// The services, the shared widgets and every sheet.
void initStageServices();
void addArenaSheets();
void addArenaScene();
void addScreenSheets();
/// The texts that the arena and the screens look up only as they show them.
std::vector<std::string> arenaTexts();
std::vector<std::string> screenTexts();
/// The title, the stage select screen and the shop.
void addScreenScenes();

} // namespace apps
