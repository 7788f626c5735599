#pragma once

#include "stagekit/Commons/RowButton.h"
#include "stagekit/Commons/Screen.h"

namespace Commons {

/// The gate before every battle that a screen starts. Without a potion it offers a video instead.
class PotionBoard : public platform::Owner {
public:
    static constexpr std::string_view key = "potionBoard";

    PotionBoard();

    void startPlay(Screen& screen);
    void endPlay();

    /// Opens the battle, or puts the screen into "potion" and slides in. The battle spends the potion. Without a
    /// screen it does nothing.
    void playGame();

    /// For every touch while the screen is in "potion".
    bool touchListener(const platform::Touch& touch);

private:
    enum class Choice { none, yes, no };

    void setBoardVisible(bool isShown);
    void setSelected(Choice choice);
    void pressButton(Choice choice);
    void showVideo();
    Choice choiceAt(platform::Point point) const;

    platform::Group images;
    std::vector<platform::Image> titles; ///< One for each language.
    platform::Box yesBox;
    platform::Box noBox;
    RowButton yes;
    RowButton no;

    Screen::Link engine;
    Choice selected = Choice::none;
    bool isBoardVisible = false; ///< False again from the moment that a choice is accepted.
    bool isCompleted = false;
};

} // namespace Commons
