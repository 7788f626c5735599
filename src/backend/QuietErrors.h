#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace backend {

/// While it lives, what is written to standard error goes nowhere. The system's libraries write lines of their
/// own there, when they find no audio device or a damaged file, though the game reports the fault itself.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        ::dup2(original, STDERR_FILENO);
        ::close(original);
    }

private:
    int original = ::dup(STDERR_FILENO);
};

} // namespace backend
