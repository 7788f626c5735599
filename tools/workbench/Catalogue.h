#pragma once

#include "shell/Program.h"

#include <functional>
#include <string>
#include <vector>

namespace workbench {

/// A scene that runs pieces which the game's own flow never enters.
struct Entry {
    std::string name;
    std::string description;
    /// Fills the registry, adds the scenes and goes to the first.
    std::function<void()> start;
};

const std::vector<Entry>& catalogue();

/// "game", "stages" or a scene of the catalogue. Throws `std::invalid_argument` for any other name.
shell::Program findProgram(const std::string& name);

} // namespace workbench
