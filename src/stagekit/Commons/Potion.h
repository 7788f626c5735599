#pragma once

#include "platform/Platform.h"
#include "stagekit/Commons/Screen.h"

namespace Commons {

/// Shows how many potions there are or, with none, the time until the next.
class Potion : public platform::Owner {
public:
    static constexpr std::string_view key = "potion";

    Potion();

    /// Everywhere but in the battle it shows, and keeps itself up to date until the next start.
    void startPlay(Region region);

private:
    void checkPotion();

    platform::Group images;
    platform::Text counter;
    platform::Text time;
};

} // namespace Commons
