#pragma once

#include "players/game/ArenaView.h"
#include "players/game/Eyes.h"
#include "players/game/HubView.h"

#include <random>

namespace players::game {

struct BattleOutcome {
    bool isFullFreeze = false;
    platform::Millis playTime{}; ///< Until the mobs ran off.
    int itemsUsed = 0;
};

/// Plays one battle like a decent casual player. It goes for what it can reach soonest, likes what a mission
/// wants, leads its quarry a little and aims loosely. It neither dodges shots nor guards frozen mobs.
class Fighter {
public:
    /// `hub` is what the player saw last: the missions and the items held.
    Fighter(drive::Harness& game, Eyes& eyes, std::minstd_rand& chance, const HubView& hub);

    /// From the press on Play until the character has faded out.
    BattleOutcome fight();

private:
    void steer(const drive::Look& look, bool isCatching);
    std::optional<platform::Point> chooseGoal(platform::Point from, bool isCatching) const;
    platform::Point search(platform::Point from);
    void useItems(const drive::Look& look);

    drive::Harness& game;
    Eyes& eyes;
    std::minstd_rand& chance;
    const HubView& hub;
    ArenaView view;
    BattleOutcome outcome;
    std::array<bool, itemCount> isUsed{};
    double pace;                  ///< Units from one picture to the next.
    platform::Point strideSeen;   ///< The step that led to the picture in hand.
    platform::Point strideUnseen; ///< The step taken since.
    platform::Point lookout;      ///< Where to go while no mob is in view.
};

} // namespace players::game
