#pragma once

#include "players/game/Eyes.h"
#include "players/game/HubView.h"

namespace players::game {

/// Does the player's errands on the hub. It follows the guide, sells all its fruit and so never has any put by
/// for a mission, buys what the missions ask for, and spends what is left above a reserve on items.
class Shopper {
public:
    Shopper(drive::Harness& game, Eyes& eyes) : game(game), eyes(eyes) {}

    /// Until nothing is left to do but to play. Returns the hub as it is then.
    HubView visit();

private:
    /// Gives up, with false, once the level is done: the hub then takes no touches.
    bool runErrands();
    void followGuide();
    void sellEverything();
    void sellStall();
    /// By a number of slots. Returns whether other kinds came into the stall.
    bool dragStall(int slots);
    void buyForMissions();
    void buySpare();
    void press(platform::Point button, platform::Millis pause = {});

    drive::Harness& game;
    Eyes& eyes;
    std::optional<HubView> hub;
};

} // namespace players::game
