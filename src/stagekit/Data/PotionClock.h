#pragma once

#include "platform/Value.h"
#include "shell/Data/Mending.h"

#include <chrono>

namespace Data {

/// The stock of potions, which refills by the wall clock, also while the program is closed.
class PotionClock {
public:
    using Seconds = std::chrono::seconds;

    static constexpr int capacity = 5;
    static constexpr Seconds brewTime{300};

    /// A stock that was never stored is full; a brew without a start begins now.
    static PotionClock read(Mending stored, Seconds now);
    /// `stored` with this state in it; its other keys stay.
    platform::Value writtenOver(platform::Value stored) const;

    bool operator==(const PotionClock&) const = default;

    /// Adds the potions that are done by `now`. A clock that was set back starts the brew anew, so it neither
    /// gives a potion nor holds one up for longer than a brew takes.
    void advance(Seconds now);
    /// Takes a potion, if there is one.
    void spend(Seconds now);

    int count() const { return stock; }
    /// Until the next potion; 0 while the stock is full.
    Seconds timeLeft(Seconds now) const { return stock < capacity ? brewStart + brewTime - now : Seconds::zero(); }

private:
    int stock = capacity;
    Seconds brewStart{}; ///< It means nothing while the stock is full.
};

} // namespace Data
