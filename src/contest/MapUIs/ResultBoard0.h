#pragma once

#include "contest/Maps/Label0.h"

namespace MapUIs {

/// Rolls a contest's ranking up the screen like closing credits, then hands the player's points to its owner
/// and removes itself.
class ResultBoard0 : public platform::Owner {
public:
    ResultBoard0(Maps::ContestMap& engine, std::vector<Maps::Result> results);

    /// Once a frame.
    void update(platform::Millis dt);
    /// A finger on the screen speeds the roll up.
    bool touchListener(const platform::Touch& touch);

private:
    enum class Status { doing, done };

    void tick();
    void finish();

    Maps::ContestMap& engine;
    std::vector<Maps::Label0> labels;
    platform::Rect line;
    platform::Animation nextTick;
    int point = 0;
    bool isFast = false;
    Status status = Status::doing;
};

} // namespace MapUIs
