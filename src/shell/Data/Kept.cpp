/*
 * Chooses between the full and the reduced content of a file by asking the store whether the full
 * one fits.
 */
#include "shell/Data/Kept.h"

#include "platform/Platform.h"

#include <fmt/core.h>

namespace Data {

using platform::host;
using platform::Value;

Value keptWhileItFits(const std::string& file, Value whole, const std::function<Value()>& own) {
    if (host().store.fits(whole)) {
        return whole;
    }
    host().log.write(fmt::format("{} would be too large to save with the fields that the game does not use, which "
                                 "are dropped",
                                 file));
    // `own` is called only here, so a file that fits never pays for building the reduced content.
    return own();
}

} // namespace Data
