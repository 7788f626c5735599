#pragma once

#include "platform/Scene.h"
#include "shell/Settings.h"

#include <functional>
#include <memory>
#include <string>

namespace shell {

/// What an application runs: the game, the stage design, or a scene of the workbench.
struct Program {
    std::string folderName; ///< Of its saved files, within the user's data folder.
    Settings settings;
    /// Adds the program's scenes and goes to the first.
    std::function<void()> start;
};

void addScene(const std::string& name, std::unique_ptr<platform::Scene> scene);

} // namespace shell
