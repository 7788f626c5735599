#pragma once

#include "drive/Look.h"
#include "players/game/Terrain.h"

namespace players::game {

/// A mob that is not frozen, or a fruit.
struct Quarry {
    std::string sequence;
    platform::Point at;
    platform::Point step; ///< Since the picture before; nothing when it has just come into view.
    bool isShielded = false;
};

/// One battle as the player makes it out from a stream of pictures. What is off the screen is not seen.
class ArenaView {
public:
    /// `stride` is how far the player believes the character has walked since the last picture.
    void update(const drive::Look& look, platform::Point stride);

    platform::Point hero() const { return heroAt; }
    bool isStunned() const { return stunned; }
    const std::vector<Quarry>& mobs() const { return mobsInView; }
    const std::vector<Quarry>& fruits() const { return fruitsInView; }
    const Terrain& terrain() const { return ground; }

private:
    platform::Point findCamera(platform::Point heroOnScreen, platform::Point stride,
                               const std::vector<platform::Point>& blocksOnScreen) const;

    Terrain ground;
    platform::Point heroAt;
    bool stunned = false;
    std::vector<Quarry> mobsInView;
    std::vector<Quarry> fruitsInView;
};

} // namespace players::game
