#pragma once

#include "hub/Commons/Coin.h"
#include "stagekit/Commons/Screen.h"

namespace Commons {

/// The coin counter of the stage design, which has no plus button.
class StageCoin final : public Coin {
public:
    static constexpr std::string_view key = "coin";

    StageCoin();

    /// Takes the saved total. It shows everywhere but in the battle, where it would cover the arena.
    void startPlay(Region region);
};

} // namespace Commons
