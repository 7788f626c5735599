#include "apps/Launcher.h"
#include "workbench/Catalogue.h"
#include "workbench/Swarm.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

struct Options {
    std::string scene;
    workbench::SwarmPlan swarm;
    backend::WindowOptions window{.size = workbench::SwarmPlan::screen};
};

void declare(CLI::App& command, Options& options) {
    std::vector<std::string> names;
    for (const workbench::Entry& entry : workbench::catalogue()) {
        names.push_back(entry.name);
    }
    command.add_option("scene", options.scene, "The scene to run; without one they are listed")
        ->check(CLI::IsMember(names));
    command.add_option("--sprites", options.swarm.sprites, "swarm: how many sprites")->check(CLI::Range(0, 1'000'000));
    command.add_option("--seconds", options.swarm.seconds, "swarm: close after this time")
        ->check(CLI::NonNegativeNumber);
    apps::addWindowOptions(command, options.window);
}

void run(const Options& options) {
    if (options.scene.empty()) {
        for (const workbench::Entry& entry : workbench::catalogue()) {
            fmt::print("{:14}{}\n", entry.name, entry.description);
        }
        return;
    }
    shell::Program program = workbench::findProgram(options.scene);
    if (options.scene == "swarm") {
        program.start = [&] { workbench::startSwarm(options.swarm); };
    }
    apps::runInWindow(program, options.window);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    return apps::runCommand(
        argc, argv, "Runs the pieces that no scene of the game loads.",
        [&](CLI::App& command) { declare(command, options); }, [&] { run(options); });
}
