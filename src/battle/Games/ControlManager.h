#pragma once

#include "battle/GameUIs/GameButton.h"
#include "battle/Games/Pad.h"
#include "shell/Commons/PressButton.h"
#include "shell/Commons/Selection.h"

#include <array>

namespace Games {

class GameManager;

/// The battle's input: the surface that takes every touch, the pad, the pause and item buttons, and two keys.
/// Fingers are not told apart; they all work on the one pad.
class ControlManager : public platform::Owner {
public:
    explicit ControlManager(GameManager& engine);

    /// The units must exist by now, since starting the item buttons gives them their speeds.
    void startPlay();
    void endPlay();
    void setStatus(Status status);
    void update(platform::Millis dt);
    /// Drops the current touch.
    void systemEvent();

    const Pad& pad() const { return dpad; }

private:
    // What a touch can select; the item buttons follow the pause button.
    static constexpr int pauseIndex = 1;
    static constexpr int mapIndex = 20;

    GameUIs::GameButton makeItemButton(Item item, platform::Point offset);
    void routeTouch(const platform::Touch& touch);
    void touchListener(const platform::Touch& touch);
    int getTouchedIndex(platform::Point point) const;
    void pressButton(int index);
    void keyListener(const platform::Key& key);
    void setButtonsVisible(bool isShown);

    GameManager& engine;
    platform::Rect base;
    Pad dpad;
    std::array<GameUIs::GameButton, 3> itemButtons;
    Commons::PressButton pauseButton;
    Commons::Selection selection;
};

} // namespace Games
