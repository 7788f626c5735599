#pragma once

namespace Games {

/// Who keeps the score of what happens in the arena.
class Scorekeeper {
public:
    virtual ~Scorekeeper() = default;

    /// Once a frame. It may end the battle, from inside the unit manager's update.
    virtual void setFrozenCount(int count) = 0;
    /// Whether the last count took in every mob.
    virtual bool isAllFrozen() const = 0;
    /// The character has caught a fruit of this kind.
    virtual void addResult(int kind) = 0;
};

} // namespace Games
