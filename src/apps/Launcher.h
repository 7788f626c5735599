#pragma once

#include "backend/WindowOptions.h"
#include "shell/Program.h"

#include <functional>

namespace CLI {
class App;
} // namespace CLI

namespace apps {

/// The frame of every `main`: reads the command line that `declare` describes, then calls `run`. A bad option
/// or an exception becomes one line on standard error. Returns the exit status.
int runCommand(int argc, char** argv, const std::string& description, const std::function<void(CLI::App&)>& declare,
               const std::function<void()>& run);

/// An option of the form WxH.
void addSizeOption(CLI::App& command, const std::string& name, const std::function<void(platform::Size)>& set,
                   const std::string& description);
void addWindowOptions(CLI::App& command, backend::WindowOptions& options);

/// Until its window is closed. Throws when a change that could not be saved still cannot be at the end.
void runInWindow(const shell::Program& program, const backend::WindowOptions& options);

/// The whole `main` of a program that has the window's options and no others.
int launch(int argc, char** argv, const std::string& description, const shell::Program& program);

} // namespace apps
