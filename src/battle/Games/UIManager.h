#pragma once

#include "battle/GameUIs/PauseBoard.h"
#include "battle/GameUIs/ResultBoard.h"
#include "battle/GameUIs/Score.h"
#include "battle/GameUIs/Timer.h"
#include "battle/Games/Scorekeeper.h"
#include "battle/Games/Status.h"

namespace Games {

class GameManager;

/// The battle's HUD: everything over the arena apart from the controls.
class UIManager : public Scorekeeper {
public:
    explicit UIManager(GameManager& engine);

    void startPlay(platform::Millis time, int mobCount);
    void setStatus(Status status);
    void update(platform::Millis dt) { timer.update(dt); }
    void endPlay() const;

    /// A touch while the battle is paused.
    void touchListener(const platform::Touch& touch) { pauseBoard.touchListener(touch); }

    /// As many fruits have been caught as mobs were frozen. Two catches in one frame can skip past that
    /// number, which leaves the player the whole result phase.
    bool isCatchAll() const { return resultBoard.count() == score.frozenCount(); }
    /// How long the tally needs to leave the screen.
    platform::Millis getResultTime() const { return resultBoard.leavingTime(); }

    void setFrozenCount(int count) override { score.setTimeSum(count); }
    bool isAllFrozen() const override { return score.isFull(); }
    void addResult(int kind) override { resultBoard.addResult(kind); }

private:
    platform::Group initBars() const;
    static platform::Sprite initIntro();
    void showIntro() const;
    void hidePlayParts();
    void answerPause(Status answer);

    GameManager& engine;
    platform::Group bars;
    platform::Sprite intro;
    GameUIs::Timer timer;
    GameUIs::Score score;
    GameUIs::PauseBoard pauseBoard;
    GameUIs::ResultBoard resultBoard;
};

} // namespace Games
