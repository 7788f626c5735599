#pragma once

#include "shell/Program.h"

namespace apps {

/// The main game, from its logo on.
shell::Program game();

// Its scenes, one by one, for a program that starts elsewhere or replaces some.
void addHomeScene();
void addMapScene();
void addGameScene();

} // namespace apps
