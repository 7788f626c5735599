/*
 * Plays the game from start to end with StagePlayer, which acts on a Play until a condition holds
 * or its time runs out. The condition is also where the tests gather what they see on the way:
 * scenes, texts and saved files. The guided path counts as finished once the second stage's battle
 * is on the screen, and the restart test takes each saved file gathered up to there to the same
 * goal.
 */
#include "Visit.h"
#include "backend/Json.h"
#include "players/StagePlayer.h"
#include "stagekit/Services.h"

#include <algorithm>
#include <set>

namespace {

using namespace platform;
using players::StagePlayer;
using support::Play;
using support::stageFile;
using support::Strings;

// The record is not read on the logo scene. The 0 given there matches no stage that the tests wait
// for.
int stageOf(const Play& play) {
    return play.scene() == "Scenes.Logo" ? 0 : stagekit::record().game().stage;
}

bool isInSecondStagesBattle(const Play& play) {
    return stageOf(play) == 2 && play.scene() == "Scenes.Game";
}

TEST(GuidedPath, LeadsFromTheTitleThroughTheShopToTheFirstLevelUp) {
    Play play("stages");
    StagePlayer player(play);
    Strings scenes;
    std::set<std::string> texts;
    const auto watch = [&] {
        // A scene is noted when it differs from the last one, so staying in it adds one entry and
        // coming back adds another.
        if (scenes.empty() || scenes.back() != play.scene()) {
            scenes.push_back(play.scene());
        }
        std::ranges::copy(play.look().texts(), std::inserter(texts, texts.end()));
        return isInSecondStagesBattle(play);
    };
    ASSERT_TRUE(player.playUntil(watch, 10min));

    EXPECT_EQ(Strings(scenes.begin(), scenes.begin() + 5),
              Strings({"Scenes.Logo", "Scenes.Home", "Scenes.Stage", "Scenes.Shop", "Scenes.Game"}));
    for (const char* key : {"welcome", "gotoStage", "gotoShop", "purchase", "gotoGame", "start", "levelUp", "luck"}) {
        EXPECT_TRUE(texts.contains(shell::script(key))) << key;
    }
    Strings bought;
    for (const drive::Event& event : player.events()) {
        if (event.type == "resource") {
            bought.push_back(event.text("itemId"));
        }
    }
    // The match is exact in number but free in order, so buying an item twice fails.
    EXPECT_THAT(bought, testing::UnorderedElementsAre("hat1", "cloak1", "broom1"));
}

TEST(GuidedPath, OffersNothingBeforeAnItemIsTriedOn) {
    Play play("stages");
    ASSERT_TRUE(StagePlayer(play).playUntil([&] { return play.look().text("Hat").has_value(); }, 1min));
    EXPECT_FALSE(play.look().text("BUY"));
    // The limit on y keeps to the strip of tiles, whose middle is at 448 and whose top is at 384.
    const auto isPressedPlate = [](const drive::Seen& seen) { return seen.frame == 1 && seen.box.y > 384; };
    EXPECT_TRUE(std::ranges::none_of(play.look().sprites("base"), isPressedPlate));
}

// A restart knows only the saved file, so trying each file that the path leaves covers quitting at every step of it.
TEST(GuidedPath, CanBeQuitAndTakenUpAgainAtEveryStep) {
    std::set<std::string> files;
    {
        Play play("stages");
        const auto keepFile = [&] {
            // The set drops repeats, so each distinct file is replayed once, however long it
            // stayed unchanged.
            files.insert(backend::toJson(play.saved(stageFile)));
            return isInSecondStagesBattle(play);
        };
        play.runToScene("Scenes.Home");
        ASSERT_TRUE(StagePlayer(play).playUntil(keepFile, 10min));
    }
    // Without a lower bound, a path that saved almost nothing would pass the loop below with
    // hardly a restart tried.
    EXPECT_GE(files.size(), 8U);
    for (const std::string& file : files) {
        Play play("stages", {}, {{stageFile, file}});
        EXPECT_TRUE(StagePlayer(play).playUntil([&] { return isInSecondStagesBattle(play); }, 10min)) << file;
    }
}

TEST(WholeGame, APlayerGoesFromNoSavedFileToTheLastStageByTouchesAlone) {
    Play play("stages");
    StagePlayer player(play);
    EXPECT_TRUE(player.playUntil([&] { return stageOf(play) == 13 && play.scene() == "Scenes.Game"; }, 90min))
        << "stuck at stage " << stageOf(play) << " in " << play.scene();
}

} // namespace
