#pragma once

#include "contest/Data/ContestMetrics.h"
#include "contest/Data/ContestPlayer.h"
#include "contest/Data/ContestTables.h"
#include "hub/Commons/Level.h"
#include "shell/Services.h"

// The services that the contest map has beside the shared ones, each looked up at its point of use.
namespace contest {

/// The sheet of the buttons that the main game does not have.
inline constexpr std::string_view buttonSheet = "contestButton";

const Data::ContestMetrics& metrics();
const Data::ContestTables& tables();
Data::ContestPlayer& player();
Commons::Level& levelBadge();

/// The row of the level that the player is in.
const Data::ContestLevel& currentLevel();

/// Makes and registers all that a contest map needs, in place of the main game's services.
void initDataManager();

} // namespace contest
