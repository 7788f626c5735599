#pragma once

#include "shell/Settings.h"

/// The application's metadata, and the settings that come from the build.
namespace config {

inline constexpr const char* name = "Quorvane";

/// "Quorvane 1.0 (com.pellowin.tollisk, release, build 1)".
std::string describeVersion();

shell::Settings gameSettings();
/// The stage design has ad units of its own.
shell::Settings stagesSettings();

} // namespace config
