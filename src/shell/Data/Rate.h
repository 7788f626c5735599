#pragma once

#include "platform/Value.h"
#include "shell/Data/Mending.h"

#include <string>

namespace Data {

/// The state of the prompt that asks for a rating.
struct Rate {
    enum class Choice { yes = 1, no, later };

    int count = 6;              ///< Battles until it asks.
    std::string status = "yet"; ///< "yet", "done" or "no".

    void choose(Choice choice);

    /// A field that is missing or mended keeps its first-start value.
    static Rate read(Mending stored);
    /// `stored` with this state in it; its other keys stay.
    platform::Value writtenOver(platform::Value stored) const;
};

} // namespace Data
