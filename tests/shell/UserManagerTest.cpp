/*
 * Checks how the player's saved state is read, mended, changed and written back, and how sounds
 * follow the sound option. Most tests start a game with its services alone, often on prepared
 * files, act through user() and then compare the saved files as JSON. Calling start() again on the
 * same Play reads those files anew, which shows what survives a restart. What the game sends out,
 * such as reports, logs and sounds, is collected by Play and emptied by taking it.
 */
#include "Fixture.h"
#include "backend/Files.h"
#include "backend/Json.h"
#include "backend/JsonStore.h"
#include "support/Mended.h"

#include <gmock/gmock.h>

namespace {

using namespace Data;
using namespace shell;
using platform::Value;
using support::json;
using support::MendedCase;
using support::Play;
using support::Strings;

TEST(UserManager, ChoosesTheLanguageAtTheFirstStartOnly) {
    // The accepted spellings depend on the platform: a bare "ko" gives English on Android, while
    // iOS takes "Ko" as Korean.
    const std::vector<std::array<const char*, 3>> cases{{"android", "한국어", "KO"}, {"android", "ko-KR", "KO"},
                                                        {"android", "ko", "EN"},     {"ios", "Ko", "KO"},
                                                        {"linux", "ko_KR", "KO"},    {"linux", "", "EN"}};
    for (const auto& [platformName, language, expected] : cases) {
        const Play play(servicesOnly(), {.platformName = platformName, .language = language});
        EXPECT_EQ(user().getCurLang(), expected) << platformName << ' ' << language;
    }
    // The device says Korean but the file already holds language 1, English, and the stored choice
    // wins.
    const Play play(servicesOnly(), {.language = "ko"}, {{"optionfile.json", R"({"lang":1})"}});
    EXPECT_EQ(user().getCurLang(), "EN");
}

TEST(UserManager, SwitchesStepTheirOptionsAndLeaveATrackingAnswerAlone) {
    // stored and switched are JSON text with their own quotes, so that null can stand among the
    // strings. isOn is what getOption() gives before the switch.
    struct Case {
        const char* stored;
        bool isOn;
        const char* switched;
    };
    // Only "consent" reads as on, and it alternates with "not". The other answers read as off and
    // stay unchanged when the option is switched.
    for (const auto& [stored, isOn, switched] :
         {Case{R"("consent")", true, R"("not")"}, Case{R"("not")", false, R"("consent")"},
          Case{R"("authorized")", false, R"("authorized")"}, Case{R"("denied")", false, R"("denied")"},
          Case{"null", false, "null"}}) {
        SCOPED_TRACE(stored);
        const Play play(servicesOnly(), {},
                        {{"optionfile.json", std::string(R"({"sound":false,"consent":)") + stored + "}"}});
        EXPECT_FALSE(user().getOption(Option::sound));
        EXPECT_EQ(user().getOption(Option::consent), isOn);
        user().changeOption(Option::consent);
        EXPECT_EQ(play.saved("optionfile.json")["consent"], json(switched));
    }

    // The languages are numbered 1 for EN and 2 for KO, and the step after the last returns to the
    // first: 2, 1, 2, 1.
    const Play play(servicesOnly(), {}, {{"optionfile.json", R"({"lang":2})"}});
    Strings languages;
    for (int turn = 0; turn < 3; ++turn) {
        user().changeLang();
        languages.push_back(user().getCurLang());
    }
    EXPECT_EQ(languages, (Strings{"EN", "KO", "EN"}));
}

TEST(UserManager, MendsDamagedFieldsAndKeepsGoodAndUnknownOnes) {
    // Wrong types and numbers out of range are treated differently. The text in coin gives the
    // default 1000, while level 1e30 is brought down to the last level, 71, and lang 9 to 2. The
    // invalid consent is removed, and the unknown button, stage and when stay.
    const Play play(servicesOnly(), {},
                    {{"optionfile.json", R"({"sound":"no","controller":true,"lang":9,"consent":5,"button":2})"},
                     {"gamefile.json", R"({"coin":"lots","level":1e30,"fruit":-3,"item1":7.0,"item2":1.5,"stage":[3],
                                           "rate":{"count":null,"status":"done","when":1}})"},
                     {"versionfile.json", "[7]"},
                     {"fruitfile.json", R"({"1":5})"}});
    EXPECT_EQ(play.saved("optionfile.json"), json(R"({"sound":true,"controller":true,"lang":2,"button":2})"));
    EXPECT_EQ(play.saved("gamefile.json"), json(R"({"coin":1000,"level":71,"fruit":4,"item1":7,"item2":1,"item3":1,
        "tutorial":1,"adsCount":7,"gameCount":0,"star":0,"score":0,"stage":[3],
        "rate":{"count":6,"status":"done","when":1}})"));
    EXPECT_EQ(user().version(), "1.0.0");
    // An object where a list is expected can't be mended field by field. The whole file is set
    // aside under the .bad name, and the stocks begin anew.
    EXPECT_EQ(play.saved("fruitfile.json.bad"), json(R"({"1":5})"));
    EXPECT_EQ(user().getFruit(4), 0);
}

TEST(UserManager, KeepsAFileAsItWasReadBeforeItMendsAValueThatTheGameNeverWrites) {
    // Taken from a real first start, so that the case below spoils one count in a list that
    // otherwise belongs to the level. The inner scope ends that game before the cases run.
    const std::string missions = [] {
        const Play first(servicesOnly());
        return backend::toJson(first.saved("missionfile.json"));
    }();
    // The 40 bytes left over make room for the JSON around the text, which keeps the file within
    // the size that is still read.
    const std::string hugeConsent(backend::JsonStore::largestFile - 40, 'x');
    // A case gives the file's content, the path of one field and the value expected there after
    // the start. Paths join names or list positions with dots, and positions count from 0: "4" is
    // the fifth kind, which is still locked. The final false marks content that needs no mending
    // copy, such as a negative adsCount, an empty list or fields that are simply absent.
    const std::vector<std::pair<const char*, MendedCase>> cases{
        {"gamefile.json", {R"({"coin":"5000","level":3})", "coin", 1000}},
        {"gamefile.json", {R"({"coin":"5000","level":3})", "level", 3}},
        {"gamefile.json", {R"({"level":99})", "level", 71}},
        {"gamefile.json", {R"({"item1":1.5,"tutorial":null,"star":true})", "item1", 1}},
        {"gamefile.json", {R"({"coin":4e12})", "coin", Value::wholeLimit}},
        {"gamefile.json", {R"({"rate":{"count":2,"status":"later"}})", "rate.status", "yet"}},
        {"gamefile.json", {R"({"rate":{"count":2,"status":"later"}})", "rate.count", 2}},
        {"gamefile.json", {R"({"rate":"done"})", "rate.status", "yet"}},
        {"fruitfile.json", {R"([0,"x",0,0])", "1", 0}},
        {"fruitfile.json", {R"([0,0,0,0,-3])", "4", UserManager::lockedFruit}},
        {"optionfile.json", {R"({"consent":"maybe","sound":false})", "consent", Value()}},
        {"optionfile.json", {R"({"consent":"maybe","sound":false})", "sound", false}},
        {"optionfile.json", {R"({"lang":"KO"})", "lang", 1}},
        {"optionfile.json", {R"({"consent":")" + hugeConsent + R"("})", "consent", Value()}},
        {"missionfile.json",
         {std::string(missions).replace(missions.find(R"("count":0)"), 9, R"("count":-3)"), "0.count", 0}},
        {"versionfile.json", {"[7]", "0", "1.0.0"}},
        // The game's own values, and none at all.
        {"gamefile.json",
         {R"({"coin":5000,"level":3,"adsCount":-2,"rate":{"count":-9,"status":"no"}})", "coin", 5000, false}},
        {"optionfile.json", {R"({"consent":"denied","sound":false,"lang":2})", "consent", "denied", false}},
        {"gamefile.json", {R"({"stage":[3],"rate":{}})", "coin", 1000, false}},
        {"fruitfile.json", {"[]", "3", 0, false}},
    };
    // The trace shows at most 60 characters of the content, as one case nearly fills the largest
    // file.
    for (const auto& [file, mended] : cases) {
        SCOPED_TRACE(std::string(file) + " " + mended.content.substr(0, 60) + " " + mended.path);
        Play play(servicesOnly(), {}, {{file, mended.content}});
        support::expectMended(play, file, mended);
        // Small again, whatever it was.
        EXPECT_LT(backend::readWhole(play.documents() / file).value_or("").size(), 1000U);

        // Mending must not leave the store unable to write, so an ordinary switch has to reach the
        // file afterwards.
        const Value sound = play.saved("optionfile.json")["sound"];
        user().changeOption(Option::sound);
        EXPECT_NE(play.saved("optionfile.json")["sound"], sound);
    }
}

TEST(UserManager, BringsImpossibleTotalsBackIntoRangeAndSavesThem) {
    // The first start supplies a mission list that fits level 1. Only its first count is then made
    // impossible, so that the list itself is still recognised.
    Play play(servicesOnly());
    Value missions = play.saved("missionfile.json");
    ASSERT_FALSE(missions.items().empty());
    Value::Array listed = missions.items();
    listed.front().set("count", -4);
    play.write("missionfile.json", backend::toJson(Value(listed)));
    play.write("gamefile.json", R"({"coin":-5,"level":0,"fruit":2,"item1":-1,"item2":-999999999,"item3":4e9,
        "tutorial":9,"adsCount":1000,"gameCount":-3,"star":-1,"score":-2,"rate":{"count":50,"status":"yet"}})");
    play.write("fruitfile.json", "[3,-7,0,2,-1,-9,1e12,-1,-5]");
    // Starting again reads the three files written above; until then the running game still holds
    // its old values.
    play.start();

    // Each number goes to the nearest end of its range: coin -5 to 0, level 0 to 1, tutorial 9 to
    // 4, adsCount 1000 to 7. fruit rises from 2 to 7 instead, because the seventh kind has a
    // stock.
    EXPECT_EQ(play.saved("gamefile.json"), json(R"({"coin":0,"level":1,"fruit":7,"item1":0,"item2":0,
        "item3":999999999,"tutorial":4,"adsCount":7,"gameCount":0,"star":0,"score":0,
        "rate":{"count":6,"status":"yet"}})"));
    // A kind with a stock is open, and so are those before it.
    Value::Array stocks{3, 0, 0, 2, 0, 0, 999999999, -1, -1};
    stocks.resize(31, -1);
    EXPECT_EQ(play.saved("fruitfile.json"), Value(stocks));
    EXPECT_EQ(play.saved("missionfile.json").items().at(0)["count"], Value(0));
}

TEST(UserManager, ReconcilesWhichKindsAreOpen) {
    struct Case {
        int fruit;
        const char* stocks;
        int expectedFruit;
        std::vector<int> expectedStocks;
    };
    // In the first case six kinds are open but five stocks are listed, so the sixth is added with
    // 0. In the second the stock of 9 opens the sixth kind, and the unreadable "x" and the locked
    // fifth become 0. In the third the two files agree, and the rest is filled with -1.
    for (const Case& each :
         {Case{6, "[1,2,3,4,5]", 6, {1, 2, 3, 4, 5, 0}}, Case{4, "[1,\"x\",3,4,-1,9]", 6, {1, 0, 3, 4, 0, 9}},
          Case{5, "[1,2,3,4,5,-1]", 5, {1, 2, 3, 4, 5}}}) {
        const Play play(
            servicesOnly(), {},
            {{"gamefile.json", "{\"fruit\":" + std::to_string(each.fruit) + "}"}, {"fruitfile.json", each.stocks}});
        Value::Array expected(each.expectedStocks.begin(), each.expectedStocks.end());
        expected.resize(31, -1);
        EXPECT_EQ(play.saved("fruitfile.json"), Value(expected));
        EXPECT_EQ(play.saved("gamefile.json")["fruit"], Value(each.expectedFruit));
    }
}

TEST(UserManager, KeepsMissionProgressOnlyWhenTheListIsThisLevels) {
    Play play(servicesOnly());
    const MissionEntry first = user().missions().at(0);
    // The first call matches the mission and counts. The second names the next index and must add
    // nothing, so the count after the restart is 1, not 2.
    user().checkMission(first.target, first.index);
    user().checkMission(first.target, first.index + 1);
    play.start();
    EXPECT_EQ(user().missions().at(0).count, 1);

    // As when a run ends between the two writes of a level-up.
    const Value stale = play.saved("missionfile.json");
    // Saves both the new level and its missions. Putting the old list back afterwards leaves a
    // level and a list that disagree, and the next start must build the new level's list again.
    user().levelup();
    const Value fresh = play.saved("missionfile.json");
    ASSERT_NE(stale, fresh);
    play.write("missionfile.json", backend::toJson(stale));
    play.start();
    EXPECT_EQ(play.saved("missionfile.json"), fresh);

    // From a level of three missions to one of fewer, nothing of the longer list is left to spoil the next start.
    user().setGame(&Data::GameRecord::level, 6);
    // The stored missions don't belong to level 6, so this start replaces them with the three of
    // that level.
    play.start();
    ASSERT_EQ(user().missions().size(), 3U);
    user().levelup();
    ASSERT_LT(user().missions().size(), 3U);
    const MissionEntry next = user().missions().at(0);
    user().checkMission(next.target, next.index);
    play.start();
    // A leftover entry would make the list look like another level's and set this count back to 0.
    EXPECT_EQ(user().missions().at(0).count, 1);
}

TEST(UserManager, ALevelUpReportsTheBattlesOfThatLevelAlone) {
    Play play(servicesOnly());
    // Three battles on level 1, then one on level 2. The second report says 1 and not 4, so the
    // count starts again at each level-up.
    for (const int battles : {3, 1}) {
        for (int battle = 0; battle < battles; ++battle) {
            user().startGame();
        }
        user().levelup();
    }
    EXPECT_EQ(play.take("progression"), (Strings{R"({"status":"Complete","level":"level1","score":3})",
                                                 R"({"status":"Complete","level":"level2","score":1})"}));
    // adsCount runs on across levels: it begins at 7, and four battles bring it to 3.
    EXPECT_EQ(play.saved("gamefile.json")["adsCount"], Value(3));
}

TEST(UserManager, OpensKindsWhenTheyAreDueAndNeverPastTheLast) {
    const Play play(servicesOnly());
    EXPECT_EQ(user().isOpenFruit(), UserManager::noFruit);
    // At the last level all the remaining kinds are due at once, so the loop can open them one
    // after the other, from 5, as a new game has four open.
    user().setGame(&GameRecord::level, 71);
    for (int kind = 5; kind <= 31; ++kind) {
        ASSERT_EQ(user().isOpenFruit(), kind);
        user().openFruit();
    }
    // Gives the last kind a stock first, to show that opening once more neither raises the count
    // past 31 nor resets that stock to 0.
    user().addFruit(31, 2);
    user().openFruit();
    EXPECT_EQ(user().isOpenFruit(), UserManager::noFruit);
    EXPECT_EQ(std::pair(user().games().fruit, user().getFruit(31)), std::pair(31, 2));
}

TEST(UserManager, SumsCoinFlowsAndSendsThemNewestFirstWithoutZeroes) {
    // Flows with the same type and id are added up: item1 comes to -200, sent as a Sink of 200,
    // and fruit4 to 5 - 5 = 0, which is left out. An entry keeps the place of its first change, so
    // ads goes out before item1 although item1 changed later.
    Play play(servicesOnly());
    user().addGame(&GameRecord::coin, -100, "item", "item1");
    user().addCoin(5, "fruit", "fruit4");
    user().addCoin(1000, "ads", "reward");
    user().addCoin(-100, "item", "item1");
    user().addCoin(-5, "fruit", "fruit4");
    user().addGame(GameRecord::item(2), 1);
    // The second call must not send the same sums again.
    user().clearSend();
    user().clearSend();
    EXPECT_EQ(play.take("resource"),
              (Strings{R"({"flow":"Source","currency":"coin","amount":1000,"itemType":"ads","itemId":"reward"})",
                       R"({"flow":"Sink","currency":"coin","amount":200,"itemType":"item","itemId":"item1"})"}));

    // The entries of item1, fruit4 and ads are still stored after sending, and the next start
    // empties the list. The change to item 2 made no entry, as it isn't a coin flow.
    EXPECT_EQ(play.saved("sendfile.json").items().size(), 3);
    play.start();
    EXPECT_EQ(play.saved("sendfile.json"), json("[]"));
    // 1000 - 100 + 5 + 1000 - 100 - 5 = 1800.
    EXPECT_EQ(user().coin(), 1800);
}

/// Each file is under the limit as it is read, and would pass it as it is written back.
TEST(UserManager, SavesTheGamesOwnFieldsWhateverAFileThatItReadGrowsToAsItIsWrittenBack) {
    // Half the limit in bad bytes grows to one and a half times the limit when each becomes three.
    const std::size_t limit = backend::JsonStore::largestFile;
    // Each byte that is not UTF-8 comes back as three; each "1e5" as "100000".
    const std::string badBytes(limit / 2, '\xff');
    // limit / 5 numbers of four bytes with their comma take about 0.8 of the limit to read, and at
    // seven bytes each about 1.4 of it to write.
    std::string numbers = "1e5";
    for (std::size_t count = 1; count < limit / 5; ++count) {
        numbers += ",1e5";
    }
    const std::string filler(limit - 40, 'x');
    // The first level's missions, the first of which holds a field of its own.
    const std::string missions = [&] {
        // The list is turned into JSON with the plain text "bytes" in it, and the bad bytes
        // replace that text only afterwards, since writing them as JSON would already have changed
        // them. The 7 counts the two quotes.
        const Play first(servicesOnly());
        Value::Array listed = first.saved("missionfile.json").items();
        listed.front().set("kept", "bytes");
        std::string content = backend::toJson(Value(listed));
        return content.replace(content.find("\"bytes\""), 7, '"' + badBytes + '"');
    }();
    // Every file stays readable, but writing it back whole would exceed the limit. The game then
    // has to give up the content it doesn't use and still save its own fields.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"gamefile.json", R"({"coin":77,"kept":")" + badBytes + R"("})"},
        {"gamefile.json", R"({"coin":77,"kept":[)" + numbers + "]}"},
        // The fields that the game adds at the start come on top.
        {"gamefile.json", R"({"kept":")" + filler + R"("})"},
        {"gamefile.json", R"({"coin":77,"rate":{"kept":")" + badBytes + R"("}})"},
        {"optionfile.json", R"({"sound":false,"kept":")" + badBytes + R"("})"},
        {"fruitfile.json", "[0,0,0,5," + numbers + "]"},
        {"versionfile.json", R"(["1.0.0",)" + numbers + "]"},
        {"missionfile.json", missions},
    };
    for (const auto& [file, content] : cases) {
        SCOPED_TRACE(file + " " + content.substr(0, 30));
        Play play(servicesOnly(), {}, {{file, content}});
        // These three calls make the game write its coins, options and missions again after the
        // start.
        user().addCoin(1, "fruit", "fruit1");
        user().changeOption(Option::sound);
        user().addMission(1, 1);
        // A file that begins with coin holds 77 and ends at 78. Otherwise the coins start from the
        // default and end at 1001.
        const bool hasCoins = content.starts_with(R"({"coin")");
        EXPECT_EQ(play.saved("gamefile.json")["coin"], hasCoins ? 78 : 1001);
        // The switch turns sound off, or on from the stored "false".
        EXPECT_EQ(play.saved("optionfile.json")["sound"], file == "optionfile.json");
        EXPECT_EQ(play.saved("fruitfile.json").items().at(3), file == "fruitfile.json" ? 5 : 0);
        EXPECT_EQ(play.saved("versionfile.json").items().at(0), "1.0.0");
        EXPECT_EQ(play.saved("missionfile.json").items().at(0)["count"], 1);
        EXPECT_EQ(play.saved(file)["kept"], Value());
        EXPECT_EQ(play.saved("missionfile.json").items().at(0)["kept"], Value());
        // The loss is not silent: a log line names the file and says that it held something the
        // game does not use.
        EXPECT_THAT(play.take("log"),
                    testing::Contains(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr("does not use"))));
    }
}

TEST(SoundManager, FollowsTheOptionAndLogsAMissingKeyOnlyWhileOn) {
    Play play(servicesOnly());
    // The option is on in the first turn and off in the second. Both keys are asked for twice, yet
    // one sound and one fault are left, so a missing key isn't even logged while sound is off.
    for (int turn = 0; turn < 2; ++turn) {
        sounds().sound("button1");
        sounds().sound("nothing1");
        user().changeOption(Option::sound);
    }
    EXPECT_EQ(play.takeSounds(), Strings{"button1"});
    EXPECT_EQ(play.takeFaults(), Strings{"@sound error:nothing1"});
}

TEST(SoundManager, ASoundOnAChannelCutsOffOnlyWhatThatChannelPlays) {
    Play play(servicesOnly());
    // Channel 2 is used twice, and the second use stops the first. Channel 3 and the sound without
    // a channel come in between and cause no stop, so a single stop is expected.
    sounds().sound("levelup1", 2);
    sounds().sound("coin1", 3);
    sounds().sound("button1");
    sounds().sound("board1", 2);
    EXPECT_EQ(play.take("stop"), Strings{R"({"channel":2})"});
}

} // namespace
