/*
 * Runs a command line in a temporary folder, where the files `in`, `out` and `err` serve as its
 * standard streams, and returns its exit status with the text of the last two.
 */
#include "support/Process.h"

#include "backend/Files.h"
#include "drive/TemporaryFolder.h"

#include <fmt/core.h>
#include <sys/wait.h>

namespace support {

Outcome runShell(const std::string& command, const std::string& input) {
    const drive::TemporaryFolder folder;
    backend::replaceWhole(folder.path() / "in", input, backend::Durability::cached);
    const std::filesystem::path programs = backend::installedResources() / "../../bin";
    // Whatever the programs keep for the user, and the driver's own temporary folders, stay in the folder.
    const int status = std::system(fmt::format("cd '{}' && PATH='{}':$PATH && export HOME=$PWD TMPDIR=$PWD "
                                               "XDG_DATA_HOME=$PWD XDG_STATE_HOME=$PWD XDG_CONFIG_HOME=$PWD "
                                               "XDG_CACHE_HOME=$PWD && ({}) <in >out 2>err",
                                               folder.path().string(), programs.string(), command)
                                       .c_str());
    // Both files are read into strings before `folder` goes out of scope.
    return {WEXITSTATUS(status), backend::readWhole(folder.path() / "out").value_or(""),
            backend::readWhole(folder.path() / "err").value_or("")};
}

} // namespace support
