#pragma once

#include "drive/Harness.h"

#include <functional>
#include <optional>
#include <vector>

namespace players {

/// Plays the stage design in English by touches alone, going by what is on the screen: follows the guide, buys the
/// starter items, chases mobs, and watches a video when the potions are gone.
class StagePlayer {
public:
    explicit StagePlayer(drive::Harness& harness) : harness(harness) {}

    /// Looks and acts ten times a second until `isDone` holds. Returns whether it came to hold within `limit`.
    bool playUntil(const std::function<bool()>& isDone, platform::Millis limit);

    /// Everything that has left the game while it played.
    const std::vector<drive::Event>& events() const { return heard; }

private:
    void sitThroughAds();
    void act(const drive::Look& look);
    /// The guide and the boards. Returns whether one of them was there.
    bool answerPrompt(const drive::Look& look);
    void shop(const drive::Look& look);
    void fight(const drive::Look& look);
    void tap(platform::Point point);
    void hold(platform::Point point);
    void release();

    drive::Harness& harness;
    std::vector<drive::Event> heard;
    std::optional<platform::Point> finger;
    std::size_t categoriesSeen = 0;
};

} // namespace players
