#pragma once

#include "shell/SceneManager.h"
#include "stagekit/Commons/Screen.h"
#include "stages/Commons/Strip.h"
#include "stages/Stages/ControlManager.h"
#include "stages/Stages/Tile.h"
#include "stages/Stages/UIManager.h"

#include <deque>

namespace Stages {

/// The stage select screen: a strip of the stages' mobs that snaps to the one in the middle, and the level-up that
/// opens the next. The strip is for looking; Play always starts the record's stage.
class StageManager final : public shell::SceneManager, public Commons::Screen {
public:
    StageManager(platform::Group baseGroup, platform::Group unitGroup);

    void startPlay() override;
    void readyPlay() override;
    void hidePlay() override;
    void endPlay() override;
    void updateFrame() override;

    Commons::Status getStatus() const override { return status; }
    void setStatus(Commons::Status next) override;

private:
    static int getCurrentStage();

    void update(platform::Millis dt);
    void initGroupLimit();
    void setFocus(int stage);

    // The level-up, step by step.
    void nextLevel();
    void showStarEffect();
    void showLevelUp();
    static void completeLevelUp();

    Commons::Status status = Commons::Status::none;
    shell::FrameClock clock;
    platform::Millis timesum{}; ///< Spent in "ready".
    ControlManager controlManager;
    UIManager uiManager;
    Commons::Strip strip;
    std::deque<Tile> tiles;
};

} // namespace Stages
