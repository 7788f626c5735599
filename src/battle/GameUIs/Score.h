#pragma once

#include "battle/GameUIs/Gauge.h"

#include <functional>

namespace GameUIs {

/// Shows how many of the mobs are frozen. It keeps its last count through the result phase.
class Score {
public:
    /// `onFull` hears when the count rises to the number of mobs.
    explicit Score(std::function<void()> onFull);

    void startPlay(int mobCount);
    void setTimeSum(int count);
    void endPlay() const { gauge.setVisible(false); }

    int frozenCount() const { return frozen; }
    bool isFull() const { return frozen == mobs; }

private:
    void showCount() const;

    std::function<void()> onFull;
    Gauge gauge;
    int frozen = 0;
    int mobs = 0;
};

} // namespace GameUIs
