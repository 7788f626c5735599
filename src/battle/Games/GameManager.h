#pragma once

#include "battle/Games/ControlManager.h"
#include "battle/Games/Stopwatch.h"
#include "battle/Games/UIManager.h"
#include "battle/Games/UnitManager.h"
#include "shell/Data/AdsManager.h"
#include "shell/SceneManager.h"

namespace Games {

/// The battle scene's manager: it chooses the level, runs the battle's statuses and hands each frame to the
/// parts that the status concerns.
class GameManager : public shell::SceneManager, public Data::AdsListener {
public:
    /// `unitGroup` is the layer that the camera moves.
    explicit GameManager(platform::Group unitGroup);

    void startPlay() override;
    void readyPlay() override { setStatus(Status::ready); }
    void endPlay() override;
    void updateFrame() override;
    void systemEvent() override;
    void changeScene() override;

    Status getStatus() const { return status; }
    /// It may be called in the middle of a frame; the rest of that frame still runs as it began.
    void setStatus(Status next);

    const MapManager& mapManager() const { return arena; }
    UIManager& uiManager() { return hud; }
    UnitManager& unitManager() { return units; }

protected:
    /// Places the character and the mobs, once the arena stands.
    virtual void startUnits(const Data::MapRow& level) { units.startPlay(level); }

private:
    static int chooseLevel();

    ControlManager controls;
    MapManager arena;
    UIManager hud; ///< It measures the arena while it is made.
    UnitManager units;
    Status status = Status::none;
    shell::FrameClock clock;
    Stopwatch statusTime;
};

} // namespace Games
