#pragma once

#include "stagekit/Commons/GuideFigure.h"
#include "stagekit/Commons/Screen.h"

#include <variant>

namespace Commons {

/// The guide that leads a new player from the title over the stages and the shop into the first battle.
class Tutorial0 : public platform::Owner {
public:
    static constexpr std::string_view key = "tutorial";

    Tutorial0();

    void startPlay(Region where, Screen& screen);
    void endPlay();

    /// Starts the steps that are due on this screen, if any, and ends by setting the screen's status. Without a
    /// screen it does nothing.
    void checkTutorial();

    /// For every touch while the screen is in one of the guide's statuses.
    bool touchListener(const platform::Touch& touch);

    /// The texts of all its steps on every screen.
    static std::vector<std::string> textKeys();

private:
    /// Waits for a tap anywhere.
    struct Text {
        const char* key;
    };
    /// Waits for a tap on a navigation button.
    enum class Arrow { left, right };
    /// Leaves the screen to the player, in a status.
    struct Pause {
        Status status;
    };
    struct Goto {
        Region scene;
    };
    using Step = std::variant<Text, Arrow, Pause, Goto>;

    static const std::vector<Step>& steps(Region region);

    Status decideInShop();
    void startAt(int first);
    void nextStep();
    void endRegion();

    void show(Text text);
    void show(Arrow side);
    void show(Pause pause);
    static void show(Goto next);

    GuideFigure figure;
    Region region = Region::home;
    Screen::Link engine;
    std::string lang; ///< Taken at the start on each screen, so that every text of a visit is in one language.
    int step = 0;     ///< The one on show, from 1.
    std::optional<platform::Box> arrow; ///< The button that it points at.
    bool isWaiting = false;             ///< For a tap; false while a step comes up and between steps.
    bool isSelected = false;            ///< A finger has gone down where the step asks for it.
};

} // namespace Commons
