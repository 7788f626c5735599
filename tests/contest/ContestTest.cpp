#include "ContestPlay.h"

#include <fmt/core.h>

namespace contest_test {

using namespace platform;
using namespace testing;
using platform::Value;
using support::json;

namespace {

/// Runs from the lobby's end until the map is back. A finger on the screen speeds the ranking up.
void finishContest(ContestPlay& play) {
    ASSERT_TRUE(play.runUntil([&] { return play.shows(shell::script("rank")); }));
    play.down({0, 300});
    ASSERT_TRUE(play.runUntil([&] { return !play.shows(shell::script("rank")); }, 7s));
    play.up({0, 300});
}

/// The points in the ranking's one row whose figure is larger than the others.
int playersPoints(const drive::Look& look) {
    for (const drive::Seen& figure : look.objects) {
        if (figure.file.starts_with("Res/Contest/body") && figure.box.width > 1.4 * shell::meta().sh / 8) {
            for (const drive::Seen& text : look.objects) {
                if (text.text.ends_with(" pts") && std::abs(text.box.y - figure.box.y) < 1) {
                    return std::stoi(text.text);
                }
            }
        }
    }
    return -1;
}

} // namespace

TEST(Contest, RunsFromTheStripThroughLobbyAndRankingBackToTheMap) {
    ContestPlay play(R"({"level": 5, "trophy": 3, "skins": [1, 0, 1]})");
    const std::size_t objectsAtRest = play.look().objectCount;
    play.scroll(2.3);
    EXPECT_TRUE(play.shows("Mochi"));

    play.pressPlay();
    play.run(3100ms);
    const Value::Array units = play.record()["entry"]["units"].items();
    const int count = static_cast<int>(units.size());
    ASSERT_THAT(count, AllOf(Ge(13), Le(15)));
    EXPECT_EQ(units.front(), Value(3));
    EXPECT_EQ(play.number("skin"), 3);
    EXPECT_THAT(play.look().texts(), UnorderedElementsAre("Entrants", std::to_string(count), "Prize pool",
                                                          std::to_string(100 * count), "6000"));
    // Everyone is counted and saved, and some came after the announcement.
    const support::Strings gathering = play.takeSounds();
    EXPECT_EQ(std::ranges::count(gathering, "skin1"), count - 1);
    EXPECT_EQ(gathering.back(), "skin1");
    EXPECT_THAT(gathering, IsSupersetOf({"map1", "playButton1", "winningPrize1"}));

    play.run(3300ms);
    EXPECT_EQ(play.number("coin"), 6000);
    play.run(1500ms);
    const Value entry = play.record()["entry"];
    EXPECT_EQ(entry["count"].whole(), count);
    EXPECT_TRUE(play.look().picture(fmt::format("Res/Maps/{}.png", entry["map"].whole().value_or(0))));
    EXPECT_EQ(play.number("coin"), 5900);
    EXPECT_THAT(play.takeSounds(), IsSupersetOf({"stun2", "map1", "selectedMap1"}));

    play.run(1400ms);
    EXPECT_EQ(play.look().texts(), support::Strings{"5900"});
    EXPECT_EQ(play.takeSounds(), support::Strings(4, "coin1"));

    ASSERT_TRUE(play.runUntil([&] { return play.shows("Rank"); }));
    const int points = playersPoints(play.look());
    ASSERT_GE(points, 0);
    finishContest(play);
    EXPECT_EQ(play.number("trophy"), 3 + points);
    EXPECT_TRUE(play.shows(fmt::format("{}/100", 3 + points)));
    EXPECT_THAT(play.take("resource"), ElementsAre(AllOf(HasSubstr("Sink"), HasSubstr("100"), HasSubstr("fee"))));

    play.run(1s);
    EXPECT_THAT(play.takeSounds(), IsEmpty());
    EXPECT_TRUE(play.shows("Mochi"));
    EXPECT_EQ(play.look().objectCount, objectsAtRest);
}

TEST(Contest, RankingRollsThreeTimesAsFastUnderAFinger) {
    ContestPlay play;
    play.pressPlay();
    ASSERT_TRUE(play.runUntil([&] { return play.shows("Rank"); }));
    const auto riseInASecond = [&] {
        const double before = play.look().text("Rank").value().box.y;
        play.run(1s);
        return before - play.look().text("Rank").value().box.y;
    };
    play.down({0, 300});
    EXPECT_NEAR(riseInASecond(), 640, 1);
    play.up({0, 300});
    EXPECT_NEAR(riseInASecond(), 640.0 / 3, 1);
}

TEST(Contest, TakesNoMoreThanThePlayerHasAndLeadsToTheLevelUp) {
    // Whatever the draw, a few contests bring the one point that is missing.
    ContestPlay play(R"({"coin": 30, "trophy": 19})", {.language = "ko"});
    for (int tries = 0; tries < 5 && play.number("trophy") == 19; ++tries) {
        play.pressPlay();
        finishContest(play);
        EXPECT_EQ(play.number("coin"), 0);
    }
    play.run(3s);
    EXPECT_EQ(play.number("level"), 2);
    EXPECT_EQ(play.number("coin"), 1000);
}

TEST(Trophy, PaysAndReportsALevelWhenItReachesTheBadge) {
    struct Case {
        int level, trophies, reward, nextLevel;
        const char* bar;
        const char* nextBar;
    };
    for (const auto& [level, trophies, reward, nextLevel, bar, nextBar] :
         {Case{1, 20, 1000, 2, "20/20", "0/35"}, Case{5, 117, 5000, 5, "117/100", "0/100"}}) {
        SCOPED_TRACE(level);
        ContestPlay play(fmt::format(R"({{"level": {}, "trophy": {}}})", level, trophies));
        play.run(2100ms);
        EXPECT_TRUE(play.shows(bar));
        EXPECT_EQ(play.number("coin"), 6000);
        EXPECT_EQ(play.takeSounds(), support::Strings{"levelUp1"});

        play.run(200ms);
        std::vector<Value> reports;
        for (const drive::Event& event : play.takeEvents()) {
            if (event.type != "sound") {
                reports.push_back(event.fields);
            }
        }
        ASSERT_EQ(reports.size(), 2U);
        const Value name = fmt::format("level{}", level);
        EXPECT_EQ(reports[0]["itemId"], name);
        EXPECT_EQ(reports[0]["amount"].whole(), reward);
        EXPECT_EQ(reports[1]["level"], name);
        EXPECT_EQ(reports[1]["score"].whole(), 6000 + reward);

        play.run(2s);
        EXPECT_EQ(play.number("level"), nextLevel);
        EXPECT_THAT(play.look().texts(),
                    IsSupersetOf({std::to_string(nextLevel), std::to_string(6000 + reward), std::string(nextBar)}));
        EXPECT_THAT(play.take("resource"), IsEmpty());
        EXPECT_TRUE(play.isDoing());
    }
}

TEST(Contest, StartsPlayablyFromAFaultyRecord) {
    ContestPlay play(
        R"({"coin": -5, "level": 99, "trophy": "x", "skin": 40, "skins": [0, "y", 1, 0, 0, 0, 0, 0, 1, 1]})");
    EXPECT_EQ(play.record()["skins"], json("[1, 0, 1, 0, 0, 0, 0, 0]"));
    EXPECT_THAT(play.look().texts(), UnorderedElementsAre("5", "0", "0/100", "????"));
}

} // namespace contest_test
