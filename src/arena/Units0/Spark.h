#pragma once

#include "arena/Units0/ArenaHost.h"
#include "platform/Platform.h"

namespace Units0 {

/// Flies along an axis for a second. It stuns the player and thaws a frozen mob.
class Spark : public platform::Owner {
public:
    Spark(ArenaHost& engine, const Circle& shooter, Direction arrow);
    ~Spark() override;

    void update(platform::Millis dt);
    void explodeEffect() const;
    bool isDead() const { return hasEnded; }

private:
    platform::Sprite newSpark() const;

    ArenaHost& engine;
    Circle body;
    Direction arrow;
    platform::Sprite sprite;
    platform::Millis timesum{};
    bool hasEnded = false;
};

} // namespace Units0
