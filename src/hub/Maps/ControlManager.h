#pragma once

#include "hub/MapUIs/UnitScroller.h"
#include "hub/Maps/Hub.h"
#include "shell/Commons/PressButton.h"
#include "shell/Commons/Selection.h"

namespace Maps {

/// The hub's backdrop and what a finger moves or presses on it: the fruit strip, Home and Play.
class ControlManager : public platform::Owner {
public:
    /// The backdrop takes every touch, and passes it to `routeTouch`.
    ControlManager(Hub& engine, platform::Group baseGroup, platform::Group unitGroup,
                   std::function<void(const platform::Touch&)> routeTouch);

    void startPlay() { scroller.startPlay(); }
    void hidePlay() { setButtonVisible(false); }
    void setStatus(Hub::Status status);
    void touchListener(const platform::Touch& touch);

    MapUIs::UnitScroller& strip() { return scroller; }
    /// The scene that the last press chose: "Home" or "Game".
    const std::string& target() const { return chosenScene; }

private:
    enum Index { home = 1, play, freeGround };

    Index getPressedIndex(platform::Point point) const;
    void pressButton(int index);
    void setButtonVisible(bool isShown);

    Hub& engine;
    Commons::PressButton homeButton;
    Commons::PressButton playButton;
    MapUIs::UnitScroller scroller;
    Commons::Selection selection;
    platform::Point finger;
    std::string chosenScene;
};

} // namespace Maps
