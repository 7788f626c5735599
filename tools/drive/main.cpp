/*
 * Drives a program by text, from the command line to the end of standard input. `declare` ties the
 * options to one `Options` object, and `run` turns that into a harness, starts it and writes a
 * reply to each line read. When the input ends the harness quits, and a message from that becomes
 * an exception.
 */
#include "apps/Launcher.h"
#include "drive/Commands.h"
#include "workbench/Catalogue.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <stdexcept>

namespace {

struct Options {
    std::string app = "game";
    drive::DeviceTraits traits;
    std::string ads = "loaded";
    std::string documents;
    std::string resources;
};

// The parser keeps references to these fields and fills them in later, so `options` must outlive
// the parsing.
void declare(CLI::App& command, Options& options) {
    drive::DeviceTraits& traits = options.traits;
    command.add_option("--app", options.app, "game, stages or a workbench scene");
    apps::addSizeOption(
        command, "--size", [&](platform::Size size) { traits.size = size; }, "The screen, in pixels");
    apps::addSizeOption(
        command, "--safe", [&](platform::Size size) { traits.safe = size; }, "Its safe area");
    command.add_option("--platform", traits.platformName)->check(CLI::IsMember({"linux", "android", "ios"}));
    command.add_option("--language", traits.language, "The device's interface language");
    command.add_option("--seed", traits.seed, "Seeds the random generator");
    command.add_option("--documents", options.documents, "The documents folder; a temporary one by default");
    command.add_option("--resources", options.resources, "The resource folder");
    command.add_option("--ads", options.ads, "Whether loading an ad succeeds")
        ->check(CLI::IsMember({"loaded", "none"}));
    command.add_option("--tracking", traits.tracking, "What the tracking prompt answers");
}

void run(Options options) {
    using Path = std::filesystem::path;
    // Set before the harness is built from the traits: "loaded" gives true, "none" gives false.
    options.traits.hasAds = options.ads == "loaded";
    backend::ResourceFolder resources(options.resources.empty() ? backend::installedResources()
                                                                : Path(options.resources));
    drive::Harness harness(workbench::findProgram(options.app), options.traits, resources,
                           options.documents.empty() ? std::nullopt : std::optional<Path>(options.documents));
    harness.start();
    for (std::string line; std::getline(std::cin, line);) {
        // `std::endl` flushes each reply, so a caller at the other end of a pipe can wait for it
        // before it sends the next command.
        std::cout << drive::execute(harness, line) << std::endl;
    }
    if (const std::optional<std::string> lost = harness.quit()) {
        throw std::runtime_error(*lost);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    return apps::runCommand(
        argc, argv, "Runs the game without a window, by commands on standard input.",
        [&](CLI::App& command) { declare(command, options); }, [&] { run(options); });
}
