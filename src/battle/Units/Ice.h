#pragma once

#include "battle/Games/Contact.h"
#include "battle/Games/Stopwatch.h"
#include "battle/Units/Owned.h"
#include "platform/Platform.h"

namespace Games {
class UnitManager;
}

namespace Units {

/// An ice block that a mob has left behind. Until it melts it stops the character, and nothing else.
class Ice {
public:
    Ice(Games::UnitManager& engine, const Games::Square& body);

    void update(platform::Millis dt);
    bool isAlive() const { return !age.isDue(); }
    const Games::Square& square() const { return body; }

private:
    Games::UnitManager& engine;
    Games::Square body;
    Games::Stopwatch age{10000ms};
    Owned<platform::Sprite> image;
};

} // namespace Units
