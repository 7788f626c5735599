/*
 * Checks the shipped level, mob, mission, fruit and item tables against one another, without
 * running any play. One fixture loads the tables and boils their rows down to values that compare
 * easily: the creatures and goals of a level, the number of fruit kinds open by then, and what an
 * average battle yields. The tests walk the levels in order on top of these helpers, holding a
 * level against the one before it or against what a few battles can bring.
 */
#include "shell/Data/MetaManager.h"
#include "shell/Data/PropertyManager.h"
#include "support/Play.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

// The rules that the shipped tables keep, however they are tuned. assets/LEVELS.md gives the reasons.
namespace {

using namespace Data;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int lastLevel = MetaManager::maxCounts.level;
constexpr int lastKind = MetaManager::maxCounts.fruit;
/// The kinds up to this one come only from a full freeze.
constexpr int lastBonusKind = 3;

// Both ends belong to the range.
auto isWithin(int lowest, int highest) {
    return AllOf(Ge(lowest), Le(highest));
}

struct Levels : testing::Test {
    using Goal = std::tuple<MissionTarget, int, int>;

    const MapRow& map(int level) const { return tables.getDataRow<MapRow>(level); }
    int opens(int kind) const { return tables.getProperty(kind, &FruitRow::open); }
    int reward(int kind) const { return tables.getProperty(kind, &FruitRow::reward); }
    int cost(int item) const { return tables.getProperty(item, &ItemRow::cost); }

    // Counted by seq rather than by id, so two ids with one seq are the same creature here.
    // Repeats stay, because yield() reads a creature's share of the row from them.
    std::multiset<int> creatures(int level) const {
        std::multiset<int> seqs;
        for (const int id : map(level).mobs) {
            seqs.insert(tables.getMob(id).seq);
        }
        return seqs;
    }

    // As a set, the goals of two levels compare equal even if their missions stand in a different
    // order.
    std::set<Goal> goals(int level) const {
        std::set<Goal> found;
        for (const MissionRow& mission : tables.getMissions(level)) {
            found.emplace(mission.target, mission.index, mission.count);
        }
        return found;
    }

    // This count is also the number of the newest kind, as long as kinds open in the order of
    // their numbers. OpenEverRicherFruitAndPriceItemsInThreeDigits keeps that true.
    int newestKind(int level) const {
        return static_cast<int>(
            std::ranges::count_if(tables.table<FruitRow>(), [&](const FruitRow& kind) { return kind.open <= level; }));
    }

    /// How many of a mission's mobs or fruit a battle brings out when every mob is frozen.
    double yield(const MissionRow& mission) const {
        const Range range = map(mission.level).mobCount;
        const double mobs = (range.lowest + range.highest) / 2.0;
        if (mission.target == MissionTarget::mob) {
            const std::multiset<int> seqs = creatures(mission.level);
            // With 4 to 6 mobs and two of the row's four ids of the wanted creature, this gives 5
            // * 2 / 4 = 2.5.
            return mobs * static_cast<double>(seqs.count(mission.index)) / static_cast<double>(seqs.size());
        }
        const int newest = newestKind(mission.level);
        // A bonus kind shares its chance with the three bonus kinds, any other with the open kinds
        // above them. At 6 open kinds, kind 5 has 3 rivals, so 6 mobs bring 2 of it. A kind that
        // is not open yet yields 0, and the division is then skipped.
        const int rivals = mission.index <= lastBonusKind ? lastBonusKind : newest - lastBonusKind;
        return mission.index <= newest ? mobs / rivals : 0;
    }

    const PropertyManager tables{support::resources()};
};

std::set<std::string> traitsOf(const MobRow& mob) {
    std::set<std::string> traits{"class " + std::to_string(mob.class_)};
    // The first entry spells out its pair and so fixes the type of the others. Frame and tile are
    // negated: lacking them is what sets a mob apart.
    for (const auto& [has, trait] : {std::pair{!mob.frame, "wrapping"},
                                     {!mob.tile, "passing through blocks"},
                                     {mob.shield, "shield"},
                                     {mob.mine, "ice blocks"},
                                     {mob.attack, "shots"},
                                     {mob.range, "thawing range"}}) {
        if (has) {
            traits.insert(trait);
        }
    }
    return traits;
}

TEST_F(Levels, FitTheArenaAndDifferFromTheirNeighbours) {
    EXPECT_THAT(support::resources().readFile("Properties/map-1.csv"),
                testing::StartsWith("level,time,seq,blockCount,mobCount,mobs\n"));
    ASSERT_EQ(tables.table<MapRow>().size(), lastLevel);
    for (int level = 1; level <= lastLevel; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(map(level).level, level);
        EXPECT_THAT(map(level).seq, isWithin(1, 36));
        EXPECT_GE(map(level).mobCount.lowest, 1);
        EXPECT_LE(map(level).mobCount.highest, 9);
        EXPECT_LE(map(level).blockCount.highest, 40);
        if (level > 1) {
            EXPECT_NE(map(level).seq, map(level - 1).seq);
            // The same creatures may come twice in a row only if the block ranges do not even
            // touch: 5 to 8 may be followed by 9 to 12, but not by 8 to 12.
            EXPECT_TRUE(creatures(level) != creatures(level - 1) ||
                        map(level).blockCount.lowest > map(level - 1).blockCount.highest);
            EXPECT_NE(goals(level), goals(level - 1));
        }
    }
}

// Both sets start empty and grow from row to row, so the limit of one new trait and one new
// creature holds for the first level too.
TEST_F(Levels, BringInOneNewThingAtATime) {
    std::set<std::string> traits;
    std::set<int> seqs;
    for (const MapRow& row : tables.table<MapRow>()) {
        const std::size_t traitsBefore = traits.size();
        const std::size_t seqsBefore = seqs.size();
        for (const int id : row.mobs) {
            const MobRow& mob = tables.getMob(id);
            EXPECT_LE(mob.speed, 140) << "mob " << id;
            traits.merge(traitsOf(mob));
            seqs.insert(mob.seq);
        }
        EXPECT_LE(traits.size(), traitsBefore + 1) << "level " << row.level;
        EXPECT_LE(seqs.size(), seqsBefore + 1) << "level " << row.level;
    }
    // The totals keep the limit above from being met by tables that simply never bring in anything
    // new.
    EXPECT_EQ(traits.size(), 10U);
    EXPECT_EQ(seqs.size(), 24U);
}

TEST_F(Levels, AskOnlyForWhatAFewBattlesCanBring) {
    // The purse below takes the fewest mobs and the reward of kind 1 + newest / 2. With 4 kinds
    // open that is kind 3; if it paid 10, then 3 mobs would make 5 * 3 * 10 = 150.
    constexpr int fewBattles = 5;
    for (int level = 1; level < lastLevel; ++level) {
        SCOPED_TRACE(level);
        EXPECT_THAT(std::ssize(tables.getMissions(level)), isWithin(1, 3));
        // A battle is good for one fruit of middling price for each mob.
        const int purse = fewBattles * map(level).mobCount.lowest * reward(1 + newestKind(level) / 2);
        for (const MissionRow& mission : tables.getMissions(level)) {
            EXPECT_GE(mission.count, 1);
            if (mission.target == MissionTarget::item) {
                EXPECT_LE(mission.count * cost(mission.index), purse);
            } else {
                EXPECT_LE(mission.count, fewBattles * yield(mission)) << nameOf(mission.target) << mission.index;
            }
        }
    }
    EXPECT_THAT(tables.getMissions(lastLevel), testing::IsEmpty());
}

TEST_F(Levels, OpenEverRicherFruitAndPriceItemsInThreeDigits) {
    ASSERT_EQ(tables.table<FruitRow>().size(), lastKind);
    EXPECT_EQ(newestKind(1), 4);
    EXPECT_GE(opens(5), 4);
    EXPECT_LE(opens(lastKind), lastLevel);
    for (int kind = 2; kind <= lastKind; ++kind) {
        // Kinds 1 to 4 are exempt because they are all open at level 1. From kind 5 on, no two may
        // open at the same level.
        EXPECT_TRUE(kind < 5 || opens(kind) > opens(kind - 1)) << "kind " << kind;
        EXPECT_GT(reward(kind), reward(kind - 1)) << "kind " << kind;
    }
    for (int item = 1; item <= 3; ++item) {
        EXPECT_THAT(cost(item), isWithin(100, 999));
    }
}

TEST_F(Levels, LetTheGuideFinish) {
    using testing::_;
    using testing::Contains;
    using testing::FieldsAre;
    // Exactly one goal, and small enough that the least crowded battle of the level can meet it.
    EXPECT_THAT(goals(1), testing::ElementsAre(FieldsAre(MissionTarget::mob, _, Le(map(1).mobCount.lowest))));
    EXPECT_THAT(goals(2), Contains(FieldsAre(MissionTarget::fruit, 1, _)));
    EXPECT_THAT(goals(3), Contains(FieldsAre(MissionTarget::item, 1, _)));
    EXPECT_EQ(cost(1), 200);
}

} // namespace
