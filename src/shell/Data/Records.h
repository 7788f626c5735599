#pragma once

#include "platform/Time.h"
#include "shell/Data/Table.h"

#include <vector>

// The rows of the main game's tables.
namespace Data {

/// One level.
struct MapRow {
    int level;
    platform::Millis time; ///< The table gives minutes.
    int seq;               ///< The frame of the level's blocks.
    Range blockCount;
    Range mobCount;
    std::vector<int> mobs; ///< The ids that may appear.
};

/// One kind of mob.
struct MobRow {
    int id;
    int class_;   ///< How it moves, 1 to 4.
    double speed; ///< Milliseconds for a step of its own size: larger is slower.
    bool tile;    ///< Blocks stop it.
    bool frame;   ///< The arena's edges stop it; otherwise it wraps.
    bool shield;
    bool range; ///< It thaws frozen mobs from a distance.
    bool attack;
    bool mine; ///< It leaves ice blocks.
    int seq;   ///< Its look is "mob" followed by this number, which is also what its missions name.
};

enum class MissionTarget { mob, fruit, item };

/// The word for a target in tables, saved files and the names of sequences.
constexpr const char* nameOf(MissionTarget target) {
    return target == MissionTarget::mob ? "mob" : target == MissionTarget::fruit ? "fruit" : "item";
}

struct MissionRow {
    int level;
    MissionTarget target;
    int index;
    int count;
};

struct FruitRow {
    int open; ///< The level from which the kind can be opened.
    int reward;
};

/// The battle's items, numbered from 1.
inline constexpr int itemCount = 3;

struct ItemRow {
    int cost;
    platform::Millis timegap; ///< How long one use lasts.
};

} // namespace Data
