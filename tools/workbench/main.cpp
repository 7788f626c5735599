#include "apps/Launcher.h"
#include "workbench/Catalogue.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) {
    std::string name;
    backend::WindowOptions options;

    const auto declare = [&](CLI::App& command) {
        std::vector<std::string> names;
        for (const workbench::Entry& entry : workbench::catalogue()) {
            names.push_back(entry.name);
        }
        command.add_option("scene", name, "The scene to run; without one they are listed")->check(CLI::IsMember(names));
        apps::addWindowOptions(command, options);
    };
    const auto run = [&] {
        if (!name.empty()) {
            apps::runInWindow(workbench::findProgram(name), options);
            return;
        }
        for (const workbench::Entry& entry : workbench::catalogue()) {
            fmt::print("{:14}{}\n", entry.name, entry.description);
        }
    };
    return apps::runCommand(argc, argv, "Runs the pieces that no scene of the game loads.", declare, run);
}
