#include "Visit.h"
#include "stagekit/Services.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace platform;
using support::Strings;
using support::Visit;
using testing::IsSupersetOf;

constexpr double tileWidth = 128;

std::optional<drive::Seen> mobOf(const Visit& visit, int stage) {
    return visit.look().picture("Res/Units/" + stagekit::tables().mob(stage).name + ".png");
}

/// Whether the strip rests on a stage: its mob is raised in the middle, and those within three places stand in order.
void expectFocusOn(const Visit& visit, int focused) {
    for (int stage = 1; stage <= stagekit::tables().stageCount(); ++stage) {
        SCOPED_TRACE(stage);
        const auto mob = mobOf(visit, stage);
        ASSERT_EQ(mob.has_value(), std::abs(stage - focused) <= 3);
        if (mob) {
            EXPECT_NEAR(mob->box.x, 320 + (stage - focused) * tileWidth, 1e-6);
            EXPECT_NEAR(mob->box.y, stage == focused ? 256 : 448, 1e-6);
        }
    }
}

void swipe(Visit& visit, double tiles) {
    const Point from{320 - tiles * tileWidth / 2, 200};
    visit.drag(from, {tiles * tileWidth, 0});
    visit.up(from + Point{tiles * tileWidth, 0});
    visit.run(600ms);
}

/// Stages up to the record's are drawn plainly, and those beyond in coarse blocks.
void expectPixelatedAfter(const Visit& visit, int open) {
    const double coarse = 5 * std::sqrt(10);
    for (int stage = open - 3; stage <= open + 3; ++stage) {
        if (const auto mob = mobOf(visit, stage)) {
            EXPECT_NEAR(mob->pixelBlock, stage > open ? coarse : 1, 1e-9) << stage;
        }
    }
}

TEST(StageStrip, GoesFromTheFirstStageToTheNextLockedOne) {
    Visit visit(R"("stage": 9)");
    visit.open("Scenes.Stage");
    expectFocusOn(visit, 9);
    expectPixelatedAfter(visit, 9);
    EXPECT_THAT(visit.look().texts(), IsSupersetOf({shell::script("dra"), std::string("26")}));

    swipe(visit, -5);
    expectFocusOn(visit, 10);
    EXPECT_EQ(std::ranges::count(visit.look().texts(), "????"), 3);
    EXPECT_TRUE(visit.look().text("10"));

    visit.takeEvents();
    swipe(visit, 8);
    expectFocusOn(visit, 2);
    EXPECT_EQ(visit.takeSounds(), Strings{"stageTile1"}) << "one sound, however many stages pass in a frame";

    swipe(visit, 4);
    expectFocusOn(visit, 1);
}

TEST(StageStrip, EndsAtTheLastStageWhereNoStarsOpenAnother) {
    Visit visit(R"("stage": 13, "star": 99)");
    visit.open("Scenes.Stage");
    swipe(visit, -2);
    expectFocusOn(visit, 13);
}

TEST(StageStrip, SnapsSlowlyToTheStageUnderTheCentreLineOnceLetGo) {
    Visit visit(R"("stage": 5)");
    visit.open("Scenes.Stage");
    const auto offset = [&] { return mobOf(visit, 5)->box.x - 320; };

    visit.drag({100, 550}, {-60, 0});
    visit.run(200ms);
    EXPECT_NEAR(offset(), -60, 1e-6);

    // Reaching a button lets the strip go, and does not press the button.
    visit.move(Visit::leftButton);
    visit.run(100ms, 100ms);
    EXPECT_NEAR(offset(), -60 + 2.56, 1e-6) << "a slow frame counts for 20 ms";
    visit.up(Visit::leftButton);
    visit.run(500ms);
    expectFocusOn(visit, 5);

    swipe(visit, 0.55);
    expectFocusOn(visit, 4);
}

TEST(StageStrip, PlayStartsTheRecordsStageWhicheverIsInFocus) {
    Visit visit(R"("stage": 2)");
    visit.open("Scenes.Stage");
    swipe(visit, -1);
    visit.tap(Visit::rightButton);
    visit.settleIn("Scenes.Game");
    EXPECT_EQ(visit.savedGame("stage"), 2);
    EXPECT_FALSE(mobOf(visit, 3));
}

TEST(LevelUp, TicksFasterRevealsTheNextMobAndOnlyThenTakesTouches) {
    Visit visit(R"("stage": 4, "star": 99)");
    visit.tap(Visit::rightButton);
    visit.run(500ms, 10ms);
    const Millis shown = visit.time();
    const std::size_t objectsBefore = visit.look().objectCount;
    EXPECT_EQ(visit.savedGame("stage"), 5);

    visit.run(2000ms, 10ms);
    const std::size_t flying = visit.look().sprites("effect").size();
    EXPECT_TRUE(flying > 50 && flying < 200) << flying;
    visit.run(3200ms, 10ms);
    visit.tap(Visit::rightButton);
    visit.run(700ms, 10ms);

    std::map<std::string, std::vector<double>> times;
    for (const drive::Event& event : visit.takeEvents()) {
        times[event.text("key")].push_back((event.time - shown).count());
    }
    const auto near = [](double time) { return testing::DoubleNear(time, 15); };
    ASSERT_EQ(times["levelUp1"].size(), 11U);
    EXPECT_THAT(times["levelUp1"].front(), near(500 + 652));
    EXPECT_THAT(times["levelUp1"].back(), near(500 + 2592));
    EXPECT_THAT(times["newMon1"], testing::ElementsAre(near(3500)));
    EXPECT_THAT(times["completeLevelUp1"], testing::ElementsAre(near(4900)));

    expectFocusOn(visit, 5);
    expectPixelatedAfter(visit, 5);
    EXPECT_TRUE(visit.look().text(shell::script("hornet")));
    EXPECT_EQ(visit.look().objectCount, objectsBefore) << "every star has removed itself";
    swipe(visit, -3);
    expectFocusOn(visit, 6);
}

} // namespace
