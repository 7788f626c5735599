#pragma once

#include "shell/SceneManager.h"
#include "stagekit/Commons/Screen.h"
#include "stages/Homes0/ControlManager.h"
#include "stages/Homes0/Rate.h"
#include "stages/Homes0/UIManager.h"

namespace Homes0 {

/// The stage design's title screen. The guide or the rate prompt may come before it opens for play.
class HomeManager final : public shell::SceneManager, public Commons::Screen {
public:
    explicit HomeManager(platform::Group group);

    void startPlay() override;
    void readyPlay() override;
    void hidePlay() override;
    void endPlay() override;

    Commons::Status getStatus() const override { return status; }
    void setStatus(Commons::Status next) override;
    void readyChangeScene() override { ControlManager::readyChangeScene(); }

private:
    void hideImages() const;

    Commons::Status status = Commons::Status::none;
    ControlManager controlManager;
    UIManager uiManager;
    Rate rate;
    platform::Image hat;
    platform::Text touch;
};

} // namespace Homes0
