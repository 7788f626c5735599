#pragma once

#include "shell/Data/Script.h"
#include "shell/Data/Table.h"

namespace Data {

struct ContestLevel {
    Range rivals; ///< How many entrants join the player.
    int map;      ///< The roulette draws from the maps up to this one.
    int trophy;   ///< The trophies that complete the level.
    int reward;   ///< Coins for completing it.
};

/// The contest map's tables and texts.
class ContestTables : public Script {
public:
    explicit ContestTables(platform::Resources& resources);

    const Rows<ContestLevel> levels;
    const Rows<std::string> skinNames; ///< The same in every language.
};

} // namespace Data
