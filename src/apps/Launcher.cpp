/*
 * Turns a command line into a running program and an exit status. The option callbacks fill one
 * WindowOptions while the line is parsed, and only then does the run step open a desktop with it.
 * Whatever throws on the way, from a bad option to a last save that failed, ends in runCommand(),
 * which picks the status: 0, 1 or 2.
 */
#include "apps/Launcher.h"

#include "apps/config.h"
#include "backend/Desktop.h"
#include "shell/Application.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <stdexcept>

namespace apps {

int runCommand(int argc, char** argv, const std::string& description, const std::function<void(CLI::App&)>& declare,
               const std::function<void()>& run) {
    constexpr int badUsage = 2;
    // The argument list may be empty, so argc is checked before argv is read. A path such as
    // "bin/game" appears in the messages as "game".
    const std::string name = argc > 0 ? std::filesystem::path(*argv).filename().string() : "quorvane";
    // A file size limit is then a failed write like any other, not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App command(description, name);
    try {
        command.set_version_flag("--version", config::describeVersion());
        declare(command);
        command.parse(argc, argv);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version requests leave parse() as exceptions too. CLI::Success derives from
        // CLI::ParseError, so this handler has to stay above the next one, or they would end as
        // bad usage.
        return command.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return badUsage;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

void addSizeOption(CLI::App& command, const std::string& name, const std::function<void(platform::Size)>& set,
                   const std::string& description) {
    // Holds copies of name and set, because it runs during parse(), after this function has
    // returned.
    const auto read = [name, set](const std::string& text) {
        const std::optional<platform::Size> size = backend::parseSize(text);
        if (!size) {
            throw CLI::ValidationError(name, "\"" + text + "\" is not a size in pixels such as 1280x720");
        }
        set(*size);
    };
    command.add_option_function<std::string>(name, read, description)->type_name("WxH");
}

void addWindowOptions(CLI::App& command, backend::WindowOptions& options) {
    // The callbacks keep a reference to options, so it has to outlive the parsing.
    addSizeOption(
        command, "--size", [&options](platform::Size size) { options.size = size; }, "The window's size");
    command.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    command
        .add_option_function<std::string>(
            "--documents",
            [&options](const std::string& folder) {
                if (folder.empty()) {
                    throw CLI::ValidationError("--documents", "the folder's path is empty");
                }
                options.documents = folder;
            },
            "Keep the saved files in this folder")
        ->type_name("DIR");
}

void runInWindow(const shell::Program& program, const backend::WindowOptions& options) {
    backend::Desktop desktop(config::name, program.folderName, options);
    // The application ends first, so that the last try comes after its last save.
    {
        shell::Application application(desktop.host(), program);
        application.launch();
        desktop.run(application);
    }
    // The text becomes an exception so that it reaches runCommand() like any other failure.
    if (const std::optional<std::string> lost = desktop.finalSave()) {
        throw std::runtime_error(*lost);
    }
}

int launch(int argc, char** argv, const std::string& description, const shell::Program& program) {
    // Lives in this frame because both lambdas below refer to it: the first fills it, the second
    // reads it.
    backend::WindowOptions options;
    return runCommand(
        argc, argv, description, [&](CLI::App& command) { addWindowOptions(command, options); },
        [&] { runInWindow(program, options); });
}

} // namespace apps
