#pragma once

#include "arena/GameUIs/Tutorial.h"
#include "arena/Games/ArenaControls.h"
#include "arena/Games/MapManager1.h"
#include "arena/Games/UnitManager1.h"
#include "shell/SceneManager.h"

namespace Games {

/// Runs the arena battle: "ready" or a tutorial, then "doing" with its pauses, "result", "coin" and "endGame".
class GameManager1 final : public shell::SceneManager, public Commons::Screen {
public:
    enum class Control {
        finger, ///< By touch or floating pad, with the guide on the first stage.
        drag,   ///< With the paged tutorial once, and a tap to start after that.
    };

    GameManager1(platform::Group unitGroup, Control control);

    void startPlay() override;
    void readyPlay() override;
    void hidePlay() override;
    void endPlay() override;
    void updateFrame() override;
    void systemEvent() override;

    Commons::Status getStatus() const override { return status; }
    /// "pause" and "result" count only during play, so a battle is paid once.
    void setStatus(Commons::Status next) override;

    UIManager1& getUiManager() { return uiManager; }
    void touchTutorial(const platform::Touch& touch);

private:
    Control control;
    std::unique_ptr<ArenaControls> controlManager; ///< First, as its ground lies beneath everything else.
    MapManager1 mapManager;
    UIManager1 uiManager;
    UnitManager1 unitManager;
    std::optional<GameUIs::Tutorial> tutorial;

    Commons::Status status = Commons::Status::none;
    shell::FrameClock clock;
    platform::Millis timesum{}; ///< In this status.
};

} // namespace Games
