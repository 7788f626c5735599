/*
 * Turns a scene's name into a program that can be run. The table pairs names with start functions,
 * and findProgram() wraps the matching one in a program with the game's settings. Two names,
 * "game" and "stages", bypass the table and give back programs made elsewhere.
 */
#include "workbench/Catalogue.h"

#include "apps/config.h"
#include "apps/game/Game.h"
#include "apps/stages/Stages.h"
#include "workbench/ArenaDrag.h"
#include "workbench/BattleExtras.h"
#include "workbench/ContestScreen.h"
#include "workbench/Swarm.h"
#include "workbench/TitleExtras.h"

#include <algorithm>
#include <stdexcept>

namespace workbench {

// Built on the first call and kept until the program ends, so references and iterators into it
// stay valid from one call to the next.
const std::vector<Entry>& catalogue() {
    static const std::vector<Entry> entries{
        // In the order in which they are listed.
        {"contest", "the contest map: skins, lobby, ranking, trophies and option sliders", startContest},
        {"mines", "a grid of mine tiles over a battle", startMines},
        {"fixed-mobs", "a battle of the ten mobs with fixed rules for edges and blocks", startFixedMobs},
        {"early-units", "the simplest units and labelled tiles, in the arena with the pad", startEarlyUnits},
        {"swarm", "animated sprites alone, for measuring the platform", [] { startSwarm({}); }},
        {"arena-drag", "Arena battles steered by dragging, with the paged tutorial", startArenaDrag},
        {"swarm", "Animated sprites alone, for measuring the platform", [] { startSwarm({}); }},
        {"title-extras", "the title with its rate and option boards, switches and footprints", startTitleExtras},
    };
    return entries;
}

shell::Program findProgram(const std::string& name) {
    if (name == "game") {
        return apps::game();
    }
    if (name == "stages") {
        return apps::stages();
    }
    const auto found = std::ranges::find(catalogue(), name, &Entry::name);
    if (found == catalogue().end()) {
        throw std::invalid_argument("there is no scene named \"" + name + "\"");
    }
    // The name becomes part of the folder, which keeps the scenes apart: "mines" gets a folder
    // that ends in "/mines".
    return {.folderName = "quorvane-workbench/" + name, .settings = config::gameSettings(), .start = found->start};
}

} // namespace workbench
