#pragma once

#include "contest/Commons/ScoreBarUI.h"
#include "contest/Maps/ContestMap.h"

namespace MapUIs {

/// The trophies won in this level against those that it needs, and the level-up that follows.
class Trophy : public Commons::ScoreBarUI {
public:
    explicit Trophy(Maps::ContestMap& engine);

    /// Shows the bar. It is redrawn only when the trophies won have changed.
    void startPlay();
    bool isFull() const { return scores().sum >= scores().gap; }
    /// A trophy rises and flies to the level badge; as it arrives, the level goes up.
    void effectLevel();

private:
    void completeLevel();

    Maps::ContestMap& engine;
};

} // namespace MapUIs
