/*
 * Checks the player's record: coins and costumes, stars and stages, potions that refill by the
 * clock, and the mending of files that hold impossible values. The bench loads the record from the
 * JSON it is given, the cases change it through record(), and the results are read from there or
 * from the saved file. Where something has to survive, the program is started again, so that only
 * what was saved counts. Potions depend on the wall clock, which the cases shift by hand.
 */
#include "stagekit/Services.h"
#include "support/Mended.h"
#include "support/WidgetBench.h"

namespace {

using Data::Part;
using stagekit::record;
using support::json;
using support::WidgetBench;

// Every call takes a potion if there is one and lowers the counts for adverts and rating. No
// battle has to end in between.
void startBattles(int count) {
    for (int battle = 0; battle < count; ++battle) {
        record().startGame();
    }
}

TEST(StageRecord, NewPlayerCanAffordTheStarterItemsAndNothingElse) {
    const WidgetBench play;
    EXPECT_EQ(record().coin(), 300);
    // The dearer items are tried first, while the purse is full. A refusal that took coins would
    // show below, where the three starter items need all 300.
    for (const Part part : Data::costumeParts) {
        for (int id = 2; id <= stagekit::tables().itemCount(part); ++id) {
            EXPECT_FALSE(record().purchase(part, id));
        }
    }
    for (const Part part : Data::costumeParts) {
        EXPECT_TRUE(record().purchase(part, 1));
    }
    EXPECT_EQ(record().coin(), 0);
    EXPECT_TRUE(record().isDressed());
}

TEST(StageRecord, PurchaseIsReportedOnceAndSurvivesAKillInTheShop) {
    WidgetBench play;
    ASSERT_TRUE(record().purchase(Part::hat, 1));
    // An item already owned and the id 0, which stands for no item, are both refused. Neither may
    // add to the report or take coins.
    EXPECT_FALSE(record().purchase(Part::hat, 1));
    EXPECT_FALSE(record().purchase(Part::hat, 0));
    record().clearSend();

    const auto flows = play.take("resource");
    ASSERT_EQ(flows.size(), 1U);
    EXPECT_EQ(json(flows[0])["amount"], 100);
    EXPECT_EQ(json(flows[0])["itemId"], "hat1");

    // Nothing but the purchase has saved the file, so a program killed in the shop loses neither
    // the coins' change, 300 - 100 = 200, nor the hat. As the first of its part, the hat is put on
    // at once.
    const platform::Value saved = play.saved(WidgetBench::recordFile);
    EXPECT_EQ(saved["game"]["coin"], 200);
    EXPECT_EQ(saved["items"]["hat"].items().at(0), 1);
    EXPECT_EQ(saved["user"]["item"]["hat"], 1);
}

TEST(StageRecord, BringsImpossibleTotalsBackIntoRangeAndSavesThem) {
    const WidgetBench play(R"({"game": {"stage": -2, "star": -3, "coin": -50, "adsCount": 5000,
        "rate": {"count": 80, "status": "yet"}}, "items": {"hat": [7, -4, 0], "cloak": [1e20], "broom": [-1e20]}})");
    // Loading alone has written the corrected values; the case has changed nothing itself.
    const platform::Value saved = play.saved(WidgetBench::recordFile);
    const platform::Value& game = saved["game"];
    EXPECT_EQ(game["stage"], 1);
    EXPECT_EQ(game["star"], 0);
    EXPECT_EQ(game["adsCount"], Data::StageRecord::newPlayerAdsCount);
    EXPECT_EQ(game["rate"]["count"], 6);
    // The hat and the cloak that are owned are worn, so only the broom remains to be paid for.
    EXPECT_EQ(game["coin"], stagekit::tables().cost(Part::broom, 1));
    const auto firstThree = [&](const char* part) {
        const auto& statuses = saved["items"][part].items();
        return platform::Value::Array(statuses.begin(), statuses.begin() + 3);
    };
    // Statuses are held between -1 and 1: 7 becomes 1, -4 becomes -1 and 0 stays. Values such as
    // 1e20, too large for an int, end at the same limits, and places absent from the list are
    // filled with -1.
    EXPECT_EQ(firstThree("hat"), (platform::Value::Array{1, -1, 0}));
    EXPECT_EQ(firstThree("cloak"), (platform::Value::Array{1, -1, -1}));
    EXPECT_EQ(firstThree("broom"), (platform::Value::Array{-1, -1, -1}));
}

TEST(StageRecord, KeepsTheFileAsItWasReadBeforeItMendsAValueThatTheGameNeverWrites) {
    // Each case names the file's content, one path and the value expected there; in "items.hat.1"
    // the 1 is an index from zero, so it means the second hat. The two cases ending in false have
    // nothing to mend. One holds counts of -3, which the game can write itself, and the other a
    // key it does not know.
    const std::vector<support::MendedCase> cases{
        {R"({"game":{"coin":"5000"}})", "game.coin", 300},
        {R"({"game":5})", "game.stage", 1},
        {R"({"game":{"rate":{"count":2,"status":"later"}}})", "game.rate.status", "yet"},
        {R"({"game":{"isFirst":"no"}})", "game.isFirst", true},
        {R"({"items":{"hat":[1,"x"]}})", "items.hat.1", -1},
        // An id that no item has is not taken for the last one.
        {R"({"user":{"item":{"hat":99}}})", "user.item.hat", Data::StageRecord::noItem},
        {R"({"potion":{"count":"x","since":-5}})", "potion.count", Data::PotionClock::capacity},
        {R"({"potion":{"since":-5}})", "potion.since", 0},
        {R"({"game":{"stage":2,"coin":5000,"adsCount":-3,"rate":{"count":-3,"status":"done"},"isFirst":false},
            "items":{"hat":[1,-1,0]},"user":{"item":{"hat":1}},"potion":{"count":2,"since":100}})",
         "game.coin", 5000, false},
        {R"({"kept":[1]})", "game.coin", 300, false},
    };
    for (const support::MendedCase& mended : cases) {
        SCOPED_TRACE(mended.content);
        // The bench would take the log of the start.
        support::Play play(support::programOf([] { stagekit::initDataManager(); }), {},
                           {{WidgetBench::recordFile, mended.content}});
        support::expectMended(play, WidgetBench::recordFile, mended);
    }
}

TEST(StageRecord, LeavingTheShopWearsOnlyWhatIsOwned) {
    WidgetBench play(R"({"game": {"coin": 5000}})");
    record().purchase(Part::hat, 1);
    record().purchase(Part::cloak, 1);
    record().purchase(Part::cloak, 2);
    // Cloak 1 was put on because none was worn. Buying cloak 2 does not change that until
    // saveUserItem.
    EXPECT_EQ(record().worn(Part::cloak), 1);

    // Hat 3 is tried on but not owned, so saving falls back to hat 1. The new start reads the
    // file, which shows that the choice was saved and not just held in memory.
    record().setUser(Part::hat, 3);
    record().saveUserItem();
    play.start();
    EXPECT_EQ(record().worn(Part::hat), 1);
    EXPECT_EQ(record().worn(Part::cloak), 2);
}

TEST(StageRecord, StarsOpenEveryStageButNoneAfterTheLast) {
    const WidgetBench play;
    const int last = stagekit::tables().stageCount();
    for (int stage = 1; stage < last; ++stage) {
        // One star short of the goal must not be enough, and the single star after it must be.
        // Each stage also pays 10 coins, so that the sum at the end shows that none was lost on a
        // level-up.
        record().saveResult(10, stagekit::tables().stage(stage).next - 1, false);
        EXPECT_FALSE(record().isStarFull());
        record().saveResult(0, 1, true);
        ASSERT_TRUE(record().isStarFull());
        record().levelUp();
    }
    // At the last stage no number of stars counts as full, since levelUp would have nowhere to go.
    record().saveResult(0, 1000, true);
    EXPECT_FALSE(record().isStarFull());
    EXPECT_EQ(record().game().stage, last);
    EXPECT_EQ(record().coin(), 300 + 10 * (last - 1));
}

TEST(StageRecord, DamagedFileGivesAStateThatCanBePlayedOn) {
    struct Case {
        const char* file;
        int stage;
        int coin;
        int wornHat;
        int potions;
    };
    // Content of the wrong type gives a new player's values, and numbers out of range go to the
    // nearest limit: stage 99 to 13, 40 potions to 5. In the sixth case 200 coins cover a cloak
    // and a broom at 100 each. In the seventh, status 0 still means owned, so hat 3 is worn. In
    // the last, 4 coins stay, because all parts are worn and nothing has to be bought.
    const std::vector<Case> cases{
        {"{\"game\": {\"sta", 1, 300, 0, 5},
        {"[1, 2]", 1, 300, 0, 5},
        {R"({"game": 7, "items": "x", "user": [], "potion": true})", 1, 300, 0, 5},
        {R"({"game": {"stage": 99, "coin": "many"}, "potion": {"count": 40}})", 13, 300, 0, 5},
        {R"({"game": {"stage": -2, "coin": -50}, "potion": {"count": -1, "since": 1e300}})", 1, 300, 0, 0},
        // Bought but not worn; the coins must still cover the cloak and the broom.
        {R"({"game": {"coin": 0}, "items": {"hat": [1]}})", 1, 200, 1, 5},
        {R"({"items": {"hat": [-1, "x", 0]}, "user": {"item": {"hat": 77}}})", 1, 300, 3, 5},
        {R"({"game": {"coin": 4}, "user": {"item": {"hat": 2, "cloak": 1, "broom": 1}}})", 1, 4, 2, 5},
    };
    for (const auto& [file, stage, coin, wornHat, potions] : cases) {
        SCOPED_TRACE(file);
        const WidgetBench play(file);
        EXPECT_EQ(record().game().stage, stage);
        EXPECT_EQ(record().coin(), coin);
        EXPECT_EQ(record().worn(Part::hat), wornHat);
        // A worn hat has to be owned too, even when the file lists it only under "user". 0 means
        // that none is worn.
        EXPECT_EQ(record().isOwned(Part::hat, wornHat), wornHat != 0);
        EXPECT_EQ(record().getTimerEnabledCount(), potions);
    }
}

TEST(StageRecord, KeysThatItDoesNotKnowAreKept) {
    const WidgetBench play(R"({"later": 1, "game": {"medal": "gold"}})");
    // Makes the record write its file, so the check covers saving and not just reading.
    record().startGame();
    const platform::Value saved = play.saved(WidgetBench::recordFile);
    EXPECT_EQ(saved["later"], 1);
    EXPECT_EQ(saved["game"]["medal"], "gold");
}

TEST(Potions, BattleSpendsOneIfThereIsOneAndLowersTheCounts) {
    const WidgetBench play;
    // One battle more than there are potions. The sixth goes ahead with the stock at 0 and not
    // below.
    startBattles(6);
    EXPECT_EQ(record().getTimerEnabledCount(), 0);
    EXPECT_EQ(record().game().adsCount, 1);
    EXPECT_EQ(record().game().rate.count, 0);
}

TEST(Potions, RefillWhileTheProgramIsClosedButNotBeyondTheStock) {
    WidgetBench play;
    startBattles(1);
    play.shiftWallClock(100s);
    startBattles(4);
    // The refill runs from the first battle, and the four later ones do not restart it: 300 - 100
    // = 200 s.
    EXPECT_EQ(record().getTimerLeftTime(), 200s);

    play.quit();
    play.shiftWallClock(550s);
    play.start();
    // 100 + 550 = 650 s have passed since the first battle. That gives two potions and 50 s
    // towards the third, so 250 s remain.
    EXPECT_EQ(record().getTimerEnabledCount(), 2);
    EXPECT_EQ(record().getTimerLeftTime(), 250s);

    // Time that passes with a full stock is not saved up.
    play.shiftWallClock(24h + 17s);
    EXPECT_EQ(record().getTimerEnabledCount(), 5);
    play.shiftWallClock(1h);
    startBattles(1);
    EXPECT_EQ(record().getTimerEnabledCount(), 4);
    // The hour spent with a full stock counts for nothing. The wait starts whole at the battle
    // that breaks the stock.
    EXPECT_EQ(record().getTimerLeftTime(), 300s);
}

TEST(Potions, ClockSetBackGivesNoneAndBlocksNone) {
    WidgetBench play;
    startBattles(5);
    play.shiftWallClock(-1000h);
    EXPECT_EQ(record().getTimerEnabledCount(), 0);
    // The start of the refill now lies in the future. The wait is held at one full 300 s instead
    // of growing by 1000 hours.
    EXPECT_EQ(record().getTimerLeftTime(), 300s);

    play.quit();
    // The refill runs on from the clock as it was set back, so 300 s later there is one potion.
    play.shiftWallClock(300s);
    play.start();
    EXPECT_EQ(record().getTimerEnabledCount(), 1);
}

} // namespace
