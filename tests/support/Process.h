#pragma once

#include <string>

namespace support {

struct Outcome {
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs a shell command to its end, with the build's programs on the path.
Outcome runShell(const std::string& command, const std::string& input = {});

} // namespace support
