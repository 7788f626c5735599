#pragma once

#include "hub/Commons/Coin.h"

namespace Maps {

/// What the contest's boards ask of the map screen that owns them.
class ContestMap {
public:
    enum class Status {
        doing,     ///< The player browses the skins.
        option,    ///< The option board is up.
        add,       ///< The board that offers coins is up.
        ads,       ///< The rewarded video runs.
        skin,      ///< The board that offers a skin is up.
        buy,       ///< A skin is being revealed.
        waitSkin,  ///< It has been revealed, and waits for a tap.
        afterSkin, ///< The tap has come.
        lobby,     ///< The entrants gather.
        change,    ///< The contest is played.
        result,    ///< The ranking rolls.
        level,     ///< A completed level is celebrated.
    };

    struct Costs {
        int add;  ///< Coins for watching a video.
        int skin; ///< The price of a random skin.
    };

    /// The skin that the player has chosen, and where it stands on the screen.
    struct UserSkin {
        platform::Point position;
        int skin;
    };

    /// The ranking's measures.
    struct Sizes {
        double small; ///< Of its texts and figures.
        double large; ///< Its rows stand one and a half of these apart.
    };

    static constexpr Costs costs{.add = 500, .skin = 5000};

    virtual ~ContestMap() = default;

    virtual void setStatus(Status next) = 0;
    /// The layer beneath the boards.
    virtual platform::Group baseGroup() const = 0;
    virtual Commons::Coin& coin() = 0;
    virtual Sizes size() const = 0;
    /// What each entrant pays.
    virtual double fee() const = 0;
    /// Also stores the skin as the player's.
    virtual UserSkin getUserSkin() = 0;
    /// The ranking has rolled by, and the player has won so many points.
    virtual void addPoint(int points) = 0;
    /// Celebrates coins that have been paid already.
    virtual void effectReward(int amount, platform::Millis time) = 0;
};

} // namespace Maps
