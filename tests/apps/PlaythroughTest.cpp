/*
 * Plays one whole game from its start to the last level, then checks the saved record, the closing
 * text and the pace that the journal shows.
 */
#include "players/game/Player.h"
#include "support/Play.h"

#include <algorithm>

namespace {

using namespace players::game;

TEST(Playthrough, TakesANewPlayerToTheLastLevelByTouchesAlone) {
    support::Play play("game", deviceWith(1));
    const Journal journal = playToTheEnd(play);

    const platform::Value record = play.saved("gamefile.json");
    EXPECT_EQ(record["level"].whole(), 71);
    EXPECT_EQ(record["fruit"].whole(), 31);
    EXPECT_EQ(record["tutorial"].whole(), 4);
    EXPECT_TRUE(play.look().text("It will be updated soon"));

    // One seed is too few for fine figures: these bounds only catch a curve that has come apart.
    std::vector<int> battles;
    // Levels 6 to 50 go into neither log.
    LevelLog early;
    LevelLog late;
    for (const auto& [level, log] : journal) {
        battles.push_back(log.battles);
        if (level <= 5 || level > 50) {
            (level <= 5 ? early : late) += log;
        }
    }
    EXPECT_LE(battles.front(), 2);
    // The first entry has been read by now; sorting loses the journal's order.
    std::ranges::sort(battles);
    EXPECT_GE(battles[battles.size() / 2], 2);
    EXPECT_LE(battles[battles.size() / 2], 6);
    EXPECT_GT(2 * early.fullFreezes, early.battles);
    // Cross-multiplied to avoid division: 6 of 10 early against 20 of 100 late gives 20 * 10 < 6 *
    // 100.
    EXPECT_LT(late.fullFreezes * early.battles, early.fullFreezes * late.battles);
}

} // namespace
