#pragma once

#include "hub/MapUIs/MissionBar.h"

#include <array>

namespace MapUIs {

/// The missions panel. It shows the level's first three missions, and decides when the level is complete.
class Misson : public Commons::Panel {
public:
    Misson();

    void startPlay();
    void setVisible(bool isShown) override;

    /// Advances every mission that matches, and tells whether the level is complete.
    bool checkMission(Data::MissionTarget target, int index);
    /// The last level never is.
    bool isComplete() const;

    /// The finished missions blink until `reloadData`.
    void effectLevel() const;
    /// Brings in the new level's missions, one after another.
    void reloadData();

private:
    explicit Misson(const Data::LayoutBox& column);

    platform::Rect base;
    std::array<MissionBar, 3> bars;
    platform::Text lastLevelText;
};

} // namespace MapUIs
