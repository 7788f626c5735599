#pragma once

#include "shell/Data/Records.h"

namespace Commons {
class Coin;
class Tutorial;
} // namespace Commons

namespace MapUIs {
class Info;
} // namespace MapUIs

namespace Maps {

/// What the hub's strip, panels and boards may ask of the screen that they are on.
class Hub {
public:
    enum class Status {
        none,      ///< Before the first visit is ready.
        doing,     ///< The only status in which the player sells, buys and leaves.
        buyBoard,  ///< Coins for a video are on offer.
        ads,       ///< The video is running.
        reward,    ///< Its coins are raining.
        level,     ///< A level-up is being celebrated.
        scroll,    ///< The strip is moving to a fruit kind that is due.
        openFruit, ///< That kind is being revealed.
        change,    ///< Leaving, or away.
        pause,
    };

    virtual ~Hub() = default;

    virtual Status getStatus() const = 0;
    virtual void setStatus(Status next) = 0;
    /// Counts one sale or purchase for the level's missions, and starts the level-up if that completes them.
    virtual void checkMission(Data::MissionTarget target, int index) = 0;

    virtual Commons::Coin& coin() = 0;
    virtual Commons::Tutorial& guide() = 0;
    /// The stock box of item 1, 2 or 3.
    virtual MapUIs::Info& stock(int item) = 0;
};

/// "fruit3", "item1", "mob21": a thing's sequence in the "unit" sheet, and its name to analytics and the guide.
inline std::string idOf(Data::MissionTarget target, int index) {
    return Data::nameOf(target) + std::to_string(index);
}

} // namespace Maps
