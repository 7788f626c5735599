/*
 * Lets a random player loose on one program for a stretch of game time and reports the first
 * fault. The options choose the program, the seed and the length; `soak` prints how to repeat the
 * run before it plays, and the moves go to a script file that outlasts a failed run.
 */
#include "apps/Launcher.h"
#include "players/RandomPlay.h"
#include "workbench/Catalogue.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <fstream>

namespace {

struct Options {
    std::string app = "game";
    std::uint64_t seed = 1;
    int minutes = 60;
};

void soak(const Options& options) {
    // App and seed are in the name, so runs that differ in either do not overwrite each other's
    // script.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("quorvane-soak-{}-{}.txt", options.app, options.seed);
    std::ofstream script(file);
    backend::ResourceFolder resources(backend::installedResources());
    players::RandomPlay randomPlay(workbench::findProgram(options.app), resources, options.seed, script);

    // Said first, since a sanitizer ends the process without a return.
    fmt::print("to repeat a failure: quorvane-drive --app {} {} <{}\n", options.app, randomPlay.driverOptions(),
               file.string());
    // Output to a pipe or a file is buffered, and an abrupt end would lose the line.
    std::fflush(stdout);
    if (const auto fault = randomPlay.play(std::chrono::minutes(options.minutes))) {
        // Leaves before the removal below, so the script stays for the repeat.
        throw std::runtime_error(fmt::format("{}, seed {}: {}", options.app, options.seed, *fault));
    }
    fmt::print("{}, seed {}: no fault in {} minutes and {} scene changes\n", options.app, options.seed, options.minutes,
               randomPlay.sceneChanges());
    std::filesystem::remove(file);
}

// An option that is not given keeps its default from `Options`. Zero or negative minutes are
// refused.
void declare(CLI::App& command, Options& options) {
    command.add_option("--app", options.app, "game, stages or a workbench scene");
    command.add_option("--seed", options.seed, "Chooses the device and every move");
    command.add_option("--minutes", options.minutes, "Of game time")->check(CLI::PositiveNumber);
}

} // namespace

// Both callbacks refer to this one `options`, so `soak` reads what the parser wrote.
int main(int argc, char** argv) {
    Options options;
    return apps::runCommand(
        argc, argv, "Plays at random and watches for faults.", [&](CLI::App& command) { declare(command, options); },
        [&] { soak(options); });
}
