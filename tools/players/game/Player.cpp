/*
 * Plays the game as a loop: pass the title, let the shopper finish its errands, press Play, fight
 * one battle and log it under the level that the hub showed. Shopper and fighter share one `Eyes`,
 * and the hub view that `visit` returns serves the fighter, the log and the test for the end.
 */
#include "players/game/Player.h"

#include "players/game/Fighter.h"
#include "players/game/Shopper.h"

#include <algorithm>
#include <stdexcept>

namespace players::game {

using namespace platform;

namespace {

/// At one level, before the player gives up.
constexpr int mostBattles = 100;
/// For a board or a scene to come or go.
constexpr Millis settlingTime = 1s;

void passTitle(drive::Harness& game, Eyes& eyes) {
    constexpr Point freeGround{screen.x, 600};
    eyes.waitFor("no");
    eyes.wait(settlingTime);
    // Looked up afresh, since the button may have moved while the board settled.
    game.tap(eyes.waitFor("no").at());
    eyes.waitFor("review");
    eyes.wait(3 * settlingTime);
    game.tap(freeGround);
}

/// The guide's arrow has a sequence of the same name.
Point playButton(drive::Look look) {
    std::erase_if(look.objects, [](const drive::Seen& seen) { return seen.file != "Res/Units/unit.png"; });
    return look.sprite("play").value().at();
}

// The shopper has already bought what it could, so an item mission that is still open waits for
// coins. One open mission of another sort makes this false.
bool lacksOnlyCoins(const HubView& hub) {
    return std::ranges::all_of(hub.missions, [](const HubView::Mission& mission) {
        return mission.isClear || mission.sequence.starts_with("item");
    });
}

} // namespace

LevelLog& LevelLog::operator+=(const LevelLog& other) {
    battles += other.battles;
    fullFreezes += other.fullFreezes;
    itemsUsed += other.itemsUsed;
    battlesForCoins += other.battlesForCoins;
    playTime += other.playTime;
    return *this;
}

drive::DeviceTraits deviceWith(std::uint64_t seed) {
    return {.size = screen.size(), .seed = seed, .hasAds = false};
}

Journal playToTheEnd(drive::Harness& game) {
    Eyes eyes(game);
    Shopper shopper(game, eyes);
    // Default-seeded, so each run draws the same sequence of aiming errors.
    std::minstd_rand chance;
    Journal journal;

    passTitle(game, eyes);
    while (true) {
        eyes.waitFor("plus");
        eyes.wait(settlingTime);
        const HubView hub = shopper.visit();
        if (hub.missions.empty()) {
            return journal;
        }
        LevelLog& log = journal[hub.level];
        // Tested before the fight, so a 101st battle at one level is never begun.
        if (log.battles == mostBattles) {
            throw std::runtime_error("the player cannot get past level " + std::to_string(hub.level));
        }
        game.tap(playButton(eyes.glance()));
        const BattleOutcome outcome = Fighter(game, eyes, chance, hub).fight();
        // The values follow the order of the fields in `LevelLog`; the flags add 0 or 1.
        log += {1, outcome.isFullFreeze, outcome.itemsUsed, lacksOnlyCoins(hub), outcome.playTime};
    }
}

} // namespace players::game
