/*
 * Picks a scene of the catalogue from the command line and runs it in a window. declare() ties the
 * arguments to one Options object, which run() reads afterwards: without a scene it prints the
 * list, otherwise it finds the program and starts it. The swarm also takes options of its own,
 * which are refused for other scenes.
 */
#include "apps/Launcher.h"
#include "shell/Data/Table.h"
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
    const std::vector<CLI::Option*> swarmOnly{
        command.add_option("--sprites", options.swarm.sprites, "swarm: how many sprites")
            ->check(CLI::Range(0, 1'000'000)),
        command.add_option("--seconds", options.swarm.seconds, "swarm: close after this time")
            ->check(CLI::Validator(
                [](const std::string& text) {
                    constexpr double longest = 1e9;
                    // The plan's -1 for a swarm without end is refused here, so an endless one
                    // comes from leaving the option out. An empty string tells CLI11 that the text
                    // is valid.
                    const std::optional<double> seconds = Data::parseNumber(text);
                    const bool isTime = seconds && *seconds >= 0 && *seconds <= longest;
                    return isTime ? std::string() : "\"" + text + "\" is not a number of seconds from 0 to 1e9";
                },
                "SECONDS")),
    };
    apps::addWindowOptions(command, options.window);
    // Checked after parsing, since the scene may stand behind the options. Both "mines --sprites
    // 10" and "--sprites 10" alone fail. The list is captured by copy, as it is local to
    // declare().
    command.final_callback([&options, swarmOnly] {
        for (const CLI::Option* option : swarmOnly) {
            if (option->count() > 0 && options.scene != "swarm") {
                throw CLI::ValidationError(option->get_name(), "only the scene swarm takes it");
            }
        }
    });
}

void run(const Options& options) {
    if (options.scene.empty()) {
        for (const workbench::Entry& entry : workbench::catalogue()) {
            // Names are padded to 14 characters, so "title-extras" with its 12 is followed by two
            // spaces.
            fmt::print("{:14}{}\n", entry.name, entry.description);
        }
        return;
    }
    shell::Program program = workbench::findProgram(options.scene);
    if (options.scene == "swarm") {
        // Replaces the catalogue's start function, which uses the default plan, with one that uses
        // the plan from the command line.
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
