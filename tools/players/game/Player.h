#pragma once

#include "players/game/Eyes.h"

#include <map>

namespace players::game {

/// What the player did while it was at one level. Now and then the game stages such a battle on an earlier one.
struct LevelLog {
    int battles = 0;
    int fullFreezes = 0;
    int itemsUsed = 0;
    /// Battles that were fought only for the coins that a mission's items cost.
    int battlesForCoins = 0;
    platform::Millis playTime{}; ///< Of the battles, until the mobs ran off.

    LevelLog& operator+=(const LevelLog& other);
};

/// By level.
using Journal = std::map<int, LevelLog>;

/// The device that the player plays on: the default one, without ads.
drive::DeviceTraits deviceWith(std::uint64_t seed);

/// Plays the main game, just started and with no saved files, until the hub has no more missions to give.
/// Throws `std::runtime_error` when it is stuck.
Journal playToTheEnd(drive::Harness& game);

} // namespace players::game
