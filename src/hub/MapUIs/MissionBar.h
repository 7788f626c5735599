#pragma once

#include "hub/Commons/Panel.h"
#include "shell/Data/UserManager.h"

#include <optional>

namespace MapUIs {

/// One of the level's missions: its goal's picture and its progress. A bar without a mission shows nothing.
class MissionBar : public Commons::Panel {
public:
    /// Shows mission `number`, from 1, in that row of the column.
    MissionBar(int number, const Data::LayoutBox& column);

    void startPlay();

    /// Advances the mission if it is the one named.
    void checkMission(Data::MissionTarget target, int index);
    /// A bar without a mission is.
    bool isComplete() const { return !mission || mission->count >= mission->gap; }

    /// Blinks until `tag` is cancelled.
    void effectLevel(const std::string& tag) const;
    /// Turns to the next level's mission, with a flash.
    void reloadData();

private:
    void loadData();
    void updateImages();
    void showCount() const;
    void effectReload() const;

    int number;
    Data::LayoutBox box;
    /// A copy, since the bar shows the finished mission well into a level-up.
    std::optional<Data::MissionEntry> mission;
    platform::Sprite image;
    platform::Text count;
};

} // namespace MapUIs
