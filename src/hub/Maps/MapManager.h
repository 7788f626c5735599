#pragma once

#include "hub/Commons/Tutorial.h"
#include "hub/Maps/ControlManager.h"
#include "hub/Maps/Hub.h"
#include "hub/Maps/UIManager.h"
#include "shell/Data/AdsManager.h"
#include "shell/SceneManager.h"

namespace Maps {

/// The screen between battles, where fruit is sold, items are bought and levels are gained. It meets the
/// battle only through the saved state, which it reads anew on every visit.
class MapManager final : public shell::SceneManager, public Hub, public Data::AdsListener {
public:
    explicit MapManager(platform::Group view);

    void startPlay() override;
    void readyPlay() override;
    void hidePlay() override;
    void updateFrame() override;

    Status getStatus() const override { return status; }
    void setStatus(Status next) override;
    void checkMission(Data::MissionTarget target, int index) override;
    Commons::Coin& coin() override { return uiManager.coin(); }
    Commons::Tutorial& guide() override { return tutorial; }
    MapUIs::Info& stock(int item) override { return uiManager.stock(item); }

    void completeAds(bool isRewarded) override;
    void changeScene() override;

private:
    void routeTouch(const platform::Touch& touch);
    void routeKey(const platform::Key& key);
    /// Scrolls to the next fruit kind if its level has been reached; otherwise hands over to the player.
    void checkOpen();

    platform::Group baseGroup;
    platform::Group unitGroup;
    Status status = Status::none;
    shell::FrameClock clock;
    UIManager uiManager;
    ControlManager controlManager;
    Commons::Tutorial tutorial;
};

} // namespace Maps
