#pragma once

#include "contest/Maps/ContestMap.h"

namespace MapUIs {

/// Draws the skin that the player has paid for, and reveals it: a box rises, spins and bounces, the skin fades
/// in on it, and sparkles play until the player taps. It runs from its creation.
class SkinEffect : public platform::Owner {
public:
    explicit SkinEffect(Maps::ContestMap& engine);

    /// For the touches that come in "waitSkin".
    bool touchListener(const platform::Touch& touch);

    /// The skin that was won.
    int index() const { return skin; }

private:
    void bounce();
    void reveal();
    void celebrate();
    void sparkle();

    Maps::ContestMap& engine;
    int skin;
    bool isNew;
    platform::Point centre;
    double size;
    platform::Rect base;
    platform::Sprite image;
    platform::Text newMark;
};

} // namespace MapUIs
