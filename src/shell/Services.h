#pragma once

// The shared services, each looked up at its point of use: `meta()`, `sprites()`, `properties()`, `user()`,
// `sounds()` and `analytics()`. The backdrop and the ad service have few users, who include their headers.

#include "platform/Platform.h"
#include "shell/Data/GameAnalytics.h"
#include "shell/Data/MetaManager.h"
#include "shell/Data/PropertyManager.h"
#include "shell/Data/SoundManager.h"
#include "shell/Data/SpriteManager.h"
#include "shell/Data/UserManager.h"
#include "shell/ServiceRegistry.h"

namespace shell {

Data::MetaManager& meta();
Data::SpriteManager& sprites();
Data::SoundManager& sounds();
Data::GameAnalytics& analytics();

// The main game's tables and saved state.
Data::PropertyManager& properties();
Data::UserManager& user();

/// The part of the saved state that every program has, whatever its game record.
Data::Profile& profile();

/// A row of the program's text table, in the player's language.
const std::string& script(std::string_view key);

/// Opens the programs' fonts, each of which would otherwise wait for its first text.
void openFonts();

/// Makes and registers the main game's eight services, in the order in which they need each other. Every
/// resource that they load is checked before the player's files are first written.
void initDataManager();

} // namespace shell
