#pragma once

#include "platform/Platform.h"
#include "stagekit/Data/StageTables.h"

namespace Games {

class UnitManager1;

/// Lays out one battle: its blocks, and which mobs the stage brings.
class MapManager1 {
public:
    /// Draws the arena's walls.
    explicit MapManager1(platform::Group unitGroup);

    void startPlay();
    void endPlay();
    void addMobs(UnitManager1& unitManager) const;

    int getStage() const { return stage; }
    const std::vector<platform::Box>& getBlocks() const { return blocks; }

    /// From the layouts' design space to the screen.
    static platform::Box fitBlock(const platform::Box& designed);
    /// Draws one of a stage's types, by their weights.
    static int getMobType(const Data::StageRow& row);

private:
    platform::Group group;
    platform::Group images;
    int stage = 1;
    std::vector<platform::Box> blocks;
};

} // namespace Games
