/*
 * Tests what happens when a battle is asked for with one potion or with none, from each screen
 * that offers play. The suite runs every test once per screen: open it, press play, answer the
 * offer of a video, then look at the scene.
 */
#include "Visit.h"

namespace {

using namespace platform;
using support::Visit;

/// Each screen's way into a battle.
class PotionGate : public testing::TestWithParam<std::string> {
protected:
    // The title starts play from its middle, the other two screens from the right button.
    static void pressPlay(Visit& visit) {
        visit.tap(visit.scene() == "Scenes.Home" ? Visit::middle : Visit::rightButton);
        visit.run(600ms);
    }

    static void choose(Visit& visit, const char* label) { visit.tap(visit.look().text(label).value().at()); }
};

TEST_P(PotionGate, TheLastPotionStartsABattle) {
    Visit visit({}, 1);
    visit.open(GetParam());
    pressPlay(visit);
    EXPECT_EQ(visit.scene(), "Scenes.Game");
    EXPECT_EQ(visit.saved(support::stageFile)["potion"]["count"].whole(), 0);
}

TEST_P(PotionGate, OnlyAVideoWatchedToItsEndStandsInForAPotion) {
    Visit visit({}, 0);
    visit.open(GetParam());
    pressPlay(visit);
    choose(visit, "Watch");
    // Closing without a reward gives no battle and leads to the title, whichever screen asked.
    visit.ad(AdEvent::closed);
    visit.settleIn("Scenes.Home");

    visit.open(GetParam());
    pressPlay(visit);
    choose(visit, "Watch");
    // The reward comes before the closing, and the battle is checked after both.
    visit.ad(AdEvent::reward);
    visit.ad(AdEvent::closed);
    EXPECT_EQ(visit.scene(), "Scenes.Game");
}

TEST_P(PotionGate, WithoutAVideoThePlayerWaitsForTheNextPotion) {
    Visit visit({}, 0, {.hasAds = false});
    visit.open(GetParam());
    pressPlay(visit);
    choose(visit, "Watch");
    EXPECT_THAT(visit.takeSounds(), testing::Contains("error1"));
    choose(visit, "Not now");
    visit.run(1100ms);
    EXPECT_EQ(visit.scene(), GetParam());

    // Moving the wall clock on by 300 seconds is enough for one potion, so the same press now
    // succeeds.
    visit.shiftWallClock(300s);
    pressPlay(visit);
    EXPECT_EQ(visit.scene(), "Scenes.Game");
}

INSTANTIATE_TEST_SUITE_P(Screens, PotionGate, testing::Values("Scenes.Home", "Scenes.Stage", "Scenes.Shop"));

} // namespace
