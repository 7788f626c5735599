#pragma once

#include "platform/Color.h"
#include "platform/Time.h"
#include "shell/Data/LayoutBox.h"
#include "shell/Data/Script.h"
#include "shell/Data/Table.h"
#include "stagekit/Data/Part.h"

namespace Data {

/// One stage. Its own mob, which earns the stars, is the type with the stage's number.
struct StageRow {
    int next;                    ///< The stars that open the next stage.
    std::vector<int> mobs;       ///< The types that may appear.
    std::vector<int> percentage; ///< Their weights.
    Range mobCount;
};

/// The classes that the mob table's `class` may name. The arena has a kind of mob for each, and checks that it
/// has no other.
inline constexpr std::array mobClasses{1, 2, 11, 21, 31, 32, 41, 51, 52, 53, 61, 72, 81, 82, 91};

/// One type of the arena's mobs.
struct ArenaMobRow {
    std::string name; ///< The key of both its sheet and its text.
    int class_;
    platform::Millis speed; ///< The time to cross the map's width.
    int reward;
    double size; ///< Its radius.
};

/// One block of a layout, in the layouts' design space of 640 x 832.
struct BlockRow {
    int layout;
    LayoutBox box;
    double xd;
    double yd;
};

/// The stage design's tables. They are checked as they load, so that a faulty one ends the start and not a battle.
class StageTables : public Script {
public:
    static constexpr int layoutCount = 14;
    static constexpr int blockImageCount = 5;
    /// The arena's counter has no more boxes.
    static constexpr int mostMobs = 15;

    explicit StageTables(platform::Resources& resources);

    // Stages, mob types and item ids all count from 1.
    int stageCount() const { return stages.size(); }
    const StageRow& stage(int number) const { return stages.at(number); }
    const ArenaMobRow& mob(int type) const { return mobs.at(type); }

    /// In file order; empty for a layout without any.
    std::vector<BlockRow> blocks(int layout) const;

    /// 0 for the body, which is not sold.
    int itemCount(Part part) const { return part == Part::body ? 0 : costs(part).size(); }
    int cost(Part part, int id) const { return costs(part).at(id); }
    platform::Color cloakColor(int id) const { return cloakColors.at(id); }

private:
    const Rows<int>& costs(Part part) const;

    Rows<ArenaMobRow> mobs;
    Rows<StageRow> stages;
    Rows<BlockRow> blockRows;
    Rows<int> hatCosts;
    Rows<int> cloakCosts;
    Rows<int> broomCosts;
    Rows<platform::Color> cloakColors;
};

} // namespace Data
