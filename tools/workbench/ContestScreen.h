#pragma once

#include "contest/MapUIs/Coin0.h"
#include "contest/MapUIs/MapBoard0.h"
#include "contest/MapUIs/OfferBoard.h"
#include "contest/MapUIs/OptionBoard0.h"
#include "contest/MapUIs/ResultBoard0.h"
#include "contest/MapUIs/SkinEffect.h"
#include "contest/MapUIs/Trophy.h"
#include "shell/Data/AdsManager.h"
#include "shell/SceneManager.h"
#include "workbench/ContestShelf.h"

namespace workbench {

/// The least map screen that runs the contest's boards in their order. There is no contest to play, so each
/// entrant's score is drawn.
class ContestScreen final : public shell::SceneManager, public Maps::ContestMap, public Data::AdsListener {
public:
    explicit ContestScreen(platform::Group view);

    void startPlay() override { showMap(); }
    void readyPlay() override;
    void updateFrame() override;

    void setStatus(Status next) override;
    platform::Group baseGroup() const override { return ground; }
    Commons::Coin& coin() override { return coinCounter; }
    Sizes size() const override;
    double fee() const override;
    UserSkin getUserSkin() override;
    void addPoint(int points) override;
    void effectReward(int amount, platform::Millis time) override;

    void completeAds(bool isRewarded) override;

private:
    bool touchListener(const platform::Touch& touch);
    void pressPlus();
    void showMap();
    void checkLevel();
    void enterLobby();
    void playContest();

    Status status = Status::doing;
    shell::FrameClock clock;
    platform::Group ground;
    ContestShelf shelf;
    Commons::Coin coinCounter;
    MapUIs::Coin0 purse; ///< Stands in for the coin counter from the lobby to the ranking.
    MapUIs::Trophy trophy;
    MapUIs::OptionBoard0 optionBoard;
    MapUIs::AddBoard addBoard;
    MapUIs::SkinBoard skinBoard;
    // Each is kept until the next is made, since it reports its end from inside its own call.
    std::optional<MapUIs::SkinEffect> skinEffect;
    std::optional<MapUIs::MapBoard0> lobby;
    std::optional<MapUIs::ResultBoard0> resultBoard;
};

void startContest();

} // namespace workbench
