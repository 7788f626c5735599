#pragma once

#include "platform/Platform.h"

#include <algorithm>

namespace shell {

/// What runs one screen. Its scene makes it once, and drives it through every visit.
class SceneManager : public platform::Owner {
public:
    /// The screen is about to show. Brings it back to the state of a new visit.
    virtual void startPlay() = 0;
    /// It has appeared.
    virtual void readyPlay() = 0;
    /// It is about to go.
    virtual void hidePlay() {}
    /// It has gone.
    virtual void endPlay() {}
    /// Once a frame, between `readyPlay` and `hidePlay`.
    virtual void updateFrame() {}
    /// On Android only, whichever scene is showing.
    virtual void systemEvent() {}
};

/// Measures the time between a manager's frames.
class FrameClock {
public:
    /// No frame counts for more, so nothing jumps after a stall.
    static constexpr platform::Millis longestFrame = 20ms;

    platform::Millis tick() {
        const platform::Millis elapsed = platform::now() - runtime;
        restart();
        return std::min(elapsed, longestFrame);
    }

    void restart() { runtime = platform::now(); }

private:
    platform::Millis runtime{};
};

} // namespace shell
