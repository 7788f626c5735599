#pragma once

#include "battle/GameUIs/Result.h"

#include <vector>

namespace GameUIs {

/// The tally of the fruit caught in a battle: a row of entries, in the order in which their kinds were first caught.
class ResultBoard {
public:
    void startPlay() { caught = 0; }
    /// The fruit is saved to the player's stock at once.
    void addResult(int seq);
    /// The entries leave one after another.
    void clearSelf();

    /// Of all kinds together.
    int count() const { return caught; }
    /// From `clearSelf` until a moment after the last entry has gone.
    platform::Millis leavingTime() const { return results.size() * delay + 2000ms; }

private:
    static constexpr platform::Millis delay = 700ms;

    std::vector<Result> results;
    int caught = 0;
};

} // namespace GameUIs
