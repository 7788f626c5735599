#pragma once

#include "arena/GameUIs/Counter.h"
#include "arena/GameUIs/PauseBoard1.h"
#include "arena/GameUIs/ResultBoard0.h"

namespace Games {

/// The arena's HUD: the counter, the two boards, and the battle's use of the shared widgets.
class UIManager1 {
public:
    UIManager1(Commons::Screen& engine, platform::Group unitGroup, std::function<GameUIs::Counter::Score()> getScore);

    /// The mobs must have been made.
    void startPlay();
    void hidePlay();
    void setStatus(Commons::Status status);

    /// For the board that is up.
    void touchListener(const platform::Touch& touch);

    void showCount() const { counter.showCount(); }
    GameUIs::ResultBoard0& getResultBoard() { return resultBoard; }

private:
    void setPromptVisible(bool isShown) const;

    Commons::Screen& engine;
    GameUIs::Counter counter;
    GameUIs::PauseBoard1 pauseBoard;
    GameUIs::ResultBoard0 resultBoard;
    platform::Text prompt; ///< Asks for the tap that starts play.
};

} // namespace Games
