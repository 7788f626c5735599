#pragma once

#include "battle/Games/Contact.h"
#include "battle/Games/Stopwatch.h"
#include "battle/Units/Owned.h"
#include "platform/Platform.h"

namespace Games {
class UnitManager;
}

namespace Units {

/// A mob's shot. It flies straight through everything but the character, whom it stuns.
class Shot {
public:
    Shot(Games::UnitManager& engine, const Games::Disc& body, Games::Direction arrow);

    void update(platform::Millis dt);
    bool isAlive() const { return alive; }

private:
    Games::UnitManager& engine;
    Games::Disc body;
    Games::Direction arrow;
    Games::Stopwatch flight{1000ms};
    Owned<platform::Sprite> image;
    bool alive = true;
};

} // namespace Units
