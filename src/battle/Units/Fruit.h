#pragma once

#include "battle/Games/Contact.h"
#include "battle/Units/Owned.h"
#include "platform/Platform.h"

namespace Games {
class UnitManager;
}

namespace Units {

/// What a frozen mob turns into. It crosses the arena on the diagonals, and turns by a right angle at the rim.
class Fruit {
public:
    /// `exit` is the way by which its mob left; `turn` is 1 for clockwise turns and -1 for the others.
    Fruit(Games::UnitManager& engine, int seq, const Games::Disc& body, Games::Direction exit, int turn);

    void update(platform::Millis dt);
    /// It goes to the player's stock, and is seen to fly off.
    void setCatch();
    void showResultStatus(platform::Millis fadeTime) const;

    bool isAlive() const { return alive; }
    Games::Square square() const { return {body.centre, body.size}; }

private:
    platform::Sprite newImage() const;

    Games::UnitManager& engine;
    int seq; ///< Its kind.
    Games::Disc body;
    Games::Direction arrow;
    int turn;
    Owned<platform::Sprite> image;
    bool alive = true;
};

} // namespace Units
