#pragma once

#include <stdexcept>

namespace platform {

/// A resource is missing or faulty, or a saved file cannot be read. Unlike other exceptions it ends the program,
/// with its message as the last line, so the message names the file.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
