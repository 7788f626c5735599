/*
 * Plays whole contests, from the press of "play" through the lobby and the ranking back to the
 * map, and checks the record, the coins, the trophies and the level that result. The later tests
 * measure the same screens: positions, sizes and timing, mostly on both screen shapes and against
 * the metrics rather than fixed pixels. Tests reach a stage either by running a known time or by
 * running until a text such as "Rank" appears, and then read snapshots of the drawn objects. A
 * snapshot does not follow the play, so a new one is taken after each run.
 */
#include "ContestPlay.h"
#include "contest/MapUIs/MapBoard0.h"
#include "support/Mended.h"

#include <fmt/core.h>
#include <map>
#include <set>

namespace contest_test {

using namespace platform;
using namespace testing;
using platform::Value;
using support::json;

namespace {

/// Runs from the lobby's end until the map is back. A finger on the screen speeds the ranking up.
void finishContest(ContestPlay& play) {
    // A contest must already have been started. The assertions leave only this helper when they
    // fail, and the calling test goes on.
    ASSERT_TRUE(play.runUntil([&] { return play.shows(shell::script("rank")); }));
    play.down({0, 300});
    ASSERT_TRUE(play.runUntil([&] { return !play.shows(shell::script("rank")); }, 7s));
    // The finger has to be lifted, or the next touch on the map would start with one still down.
    play.up({0, 300});
}

/// The points in the ranking's one row whose figure is larger than the others.
int playersPoints(const drive::Look& look) {
    for (const drive::Seen& figure : look.objects) {
        // An ordinary figure is an eighth of the height wide and the player's is 1.5 times that,
        // so a limit of 1.4 picks out the player's.
        if (figure.file.starts_with("Res/Contest/body") && figure.box.width > 1.4 * shell::meta().sh / 8) {
            for (const drive::Seen& text : look.objects) {
                if (text.text.ends_with(" pts") && std::abs(text.box.y - figure.box.y) < 1) {
                    // The conversion stops at the space, so "7 pts" gives 7.
                    return std::stoi(text.text);
                }
            }
        }
    }
    // No row has negative points, so the caller can tell from this that the player's row was not
    // on the screen.
    return -1;
}

/// How much of the trophy bar is filled, and how far its widest piece reaches, as shares of its frame.
std::pair<double, double> trophyBar(const drive::Look& look) {
    const platform::Box& frame = contest::metrics().uis.trophy.bar;
    // The start values lie outside what a bar can give. If no piece matches, the result is 2 and
    // 0, with the least above the most, which fails any sensible comparison.
    double least = 2;
    double most = 0;
    for (const drive::Seen& seen : look.objects) {
        // The pieces of the bar share its left edge and its height on the screen and differ in
        // width, so the narrowest is the fill.
        if (seen.kind == "rect" && std::abs(seen.box.y - frame.y) < 1 && std::abs(seen.box.left() - frame.left()) < 1) {
            least = std::min(least, seen.box.width / frame.width);
            most = std::max(most, seen.box.width / frame.width);
        }
    }
    return {least, most};
}

} // namespace

TEST(Contest, RunsFromTheStripThroughLobbyAndRankingBackToTheMap) {
    ContestPlay play(R"({"level": 5, "trophy": 3, "skins": [1, 0, 1]})");
    // Compared at the end of the test, when the lobby and the ranking must have left no object
    // behind.
    const std::size_t objectsAtRest = play.look().objectCount;
    // From the first skin a drag of 2.3 settles on a whole one, two further on: skin 3, which this
    // record owns.
    play.scroll(2.3);
    EXPECT_TRUE(play.shows("Mochi"));

    play.pressPlay();
    play.run(3100ms);
    // The entrants are saved while they are still gathering. The player is the first of them, so
    // 13 to 15 units mean 12 to 14 rivals.
    const Value::Array units = play.record()["entry"]["units"].items();
    const int count = static_cast<int>(units.size());
    ASSERT_THAT(count, AllOf(Ge(13), Le(15)));
    EXPECT_EQ(units.front(), Value(3));
    EXPECT_EQ(play.number("skin"), 3);
    // The list must match in full, so nothing else is written on the screen. The 6000 shows that
    // the fee has not been taken yet.
    EXPECT_THAT(play.look().texts(), UnorderedElementsAre("Entrants", std::to_string(count), "Prize pool",
                                                          std::to_string(100 * count), "6000"));
    // Everyone is counted and saved, and some came after the announcement.
    const support::Strings gathering = play.takeSounds();
    // One sound for each rival; the player enters without it.
    EXPECT_EQ(std::ranges::count(gathering, "skin1"), count - 1);
    EXPECT_EQ(gathering.back(), "skin1");
    EXPECT_THAT(gathering, IsSupersetOf({"map1", "playButton1", "winningPrize1"}));

    // This makes 6400 ms since "play", and the coins are still whole. The fee goes within the next
    // 1500 ms, by which time the chosen map is saved and shown.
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
    // The parentheses matter: they build a list of four equal strings.
    EXPECT_EQ(play.takeSounds(), support::Strings(4, "coin1"));

    ASSERT_TRUE(play.runUntil([&] { return play.shows("Rank"); }));
    // Read now, because the figures are gone once the ranking has closed. The saved trophies are
    // checked against this number.
    const int points = playersPoints(play.look());
    ASSERT_GE(points, 0);
    finishContest(play);
    EXPECT_EQ(play.number("trophy"), 3 + points);
    EXPECT_TRUE(play.shows(fmt::format("{}/100", 3 + points)));
    EXPECT_THAT(play.take("resource"), ElementsAre(AllOf(HasSubstr("Sink"), HasSubstr("100"), HasSubstr("fee"))));

    play.run(1s);
    // The take above emptied the queue, the ranking's sounds included, so this covers only the
    // last second, in which the map must be silent.
    EXPECT_THAT(play.takeSounds(), IsEmpty());
    // The fill must agree with the text: with 4 points, 7/100 and a bar filled to 0.07.
    EXPECT_NEAR(trophyBar(play.look()).first, (3 + points) / 100.0, 1e-9);
    EXPECT_TRUE(play.shows("Mochi"));
    EXPECT_EQ(play.look().objectCount, objectsAtRest);
}

TEST(Contest, RankingRollsThreeTimesAsFastUnderAFinger) {
    ContestPlay play;
    play.pressPlay();
    ASSERT_TRUE(play.runUntil([&] { return play.shows("Rank"); }));
    // Runs the play for a second itself, and throws if the header has left the screen by then, so
    // it can be called only while "Rank" is in view.
    const auto riseInASecond = [&] {
        const double before = play.look().text("Rank").value().box.y;
        play.run(1s);
        return before - play.look().text("Rank").value().box.y;
    };
    // The line lies between the header and the first row.
    const drive::Look look = play.look();
    const auto line = std::ranges::find_if(look.objects, [](const drive::Seen& seen) {
        return seen.kind == "rect" && std::abs(seen.box.width - 1.25 * contest::metrics().pos.map.width) < 1e-6;
    });
    // Has to stop the test, as the lines below dereference the iterator.
    ASSERT_NE(line, look.objects.end());
    EXPECT_GT(line->box.y, look.text("Rank")->box.y);
    EXPECT_LT(line->box.y, look.text("1.")->box.y);

    play.down({0, 300});
    EXPECT_NEAR(riseInASecond(), 640, 1);
    play.up({0, 300});
    // Drops what sounded during the fast second, so the ticks below belong to the slow one alone.
    play.takeEvents();
    EXPECT_NEAR(riseInASecond(), 640.0 / 3, 1);
    std::vector<double> ticks;
    for (const drive::Event& event : play.takeEvents()) {
        if (event.text("key") == "label2") {
            ticks.push_back(event.time.count());
        }
    }
    ASSERT_EQ(ticks.size(), 2U);
    // The events are timed by frames, so a tick may be off by about one frame of 16.7 ms.
    EXPECT_NEAR(ticks[1] - ticks[0], 500, 17);
}

TEST(Contest, TakesNoMoreThanThePlayerHasAndLeadsToTheLevelUp) {
    // Whatever the draw, a few contests bring the one point that is missing.
    ContestPlay play(R"({"coin": 30, "trophy": 19})", {.language = "ko"});
    // Ends as soon as the count moves from 19. After the first contest the player has no coins
    // left, and the further ones must still be playable.
    for (int tries = 0; tries < 5 && play.number("trophy") == 19; ++tries) {
        play.pressPlay();
        // Finds the ranking by its script entry rather than the word "Rank", which is what lets it
        // work in this language.
        finishContest(play);
        EXPECT_EQ(play.number("coin"), 0);
    }
    play.run(3s);
    EXPECT_EQ(play.number("level"), 2);
    // The contests have used up all 30 coins, so the 1000 is the reward of the level alone.
    EXPECT_EQ(play.number("coin"), 1000);
}

TEST(Lobby, DrawsAsManyRivalsAsTheLevelAllows) {
    std::set<int> counts;
    std::set<int> allowed;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        ContestPlay play("{}", {.seed = seed});
        const Data::ContestLevel& level = contest::tables().levels.at(1);
        // Lists three neighbouring counts. Should the range of the first level ever grow wider,
        // the ones between would have to be added here.
        allowed = {level.rivals.lowest, level.rivals.lowest + 1, level.rivals.highest};
        play.pressPlay();
        play.run(4500ms);
        // The player is among the saved units and is taken off again.
        counts.insert(static_cast<int>(play.record()["entry"]["units"].items().size()) - 1);
    }
    // Equality works both ways: no seed may draw a count outside the range, and the twelve seeds
    // together must draw each one in it.
    EXPECT_EQ(counts, allowed);
}

TEST(Lobby, TheRouletteTurnsOnEveryThirdFrame) {
    ContestPlay play(R"({"level": 5})");
    play.pressPlay();
    std::vector<int> turns;
    std::string shown;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        // Advances frame by frame, since a longer run could hide a change of picture.
        play.run(platform::framePeriod);
        for (const drive::Seen& seen : play.look().objects) {
            // The exchange stores the present file and returns the former one, so the condition
            // holds only on a change. The first picture counts too, as nothing was shown before
            // it.
            if (seen.file.starts_with("Res/Maps/") && std::exchange(shown, seen.file) != seen.file) {
                turns.push_back(frame);
            }
        }
    }
    ASSERT_GE(turns.size(), 10U);
    int shortest = 1000;
    for (std::size_t turn = 1; turn < turns.size(); ++turn) {
        const int gap = turns[turn] - turns[turn - 1];
        EXPECT_EQ(gap % 3, 0) << turns[turn];
        shortest = std::min(shortest, gap);
    }
    // The remainder check alone would also accept a roulette that turned on every sixth frame.
    EXPECT_EQ(shortest, 3);
}

/// The owner of a lobby whose fee has a fraction, which the map screen's whole coins never give.
class FractionalFee final : public Maps::ContestMap {
public:
    void setStatus(Status /*next*/) override {}
    platform::Group baseGroup() const override { return ground; }
    // Makes the test fail loudly if the lobby should ever ask its owner for coins.
    Commons::Coin& coin() override { throw std::logic_error("a lobby shows no coins"); }
    Sizes size() const override { return {.small = 80, .large = 160}; }
    // A fraction that binary numbers hold exactly, 9/4, so the pool can be computed in whole
    // numbers without a rounding error.
    double fee() const override { return 2.25; }
    UserSkin getUserSkin() override { return {{320, 500}, 1}; }
    void addPoint(int /*points*/) override {}
    void effectReward(int /*amount*/, platform::Millis /*time*/) override {}

private:
    platform::Group ground = platform::newGroup();
};

TEST(Lobby, ThePoolIsTheEntrantsTimesTheFeeRoundedDown) {
    ContestPlay play;
    // Declared before the lobby that is built on it, and so destroyed after it.
    FractionalFee owner;
    MapUIs::MapBoard0 lobby(owner);
    for (int frame = 0; frame < 5 * 60; ++frame) {
        // This lobby was not opened by the map, so nothing else updates it. It gets one frame for
        // each frame of the play.
        lobby.update(platform::framePeriod);
        play.run(platform::framePeriod);
    }
    const drive::Look look = play.look();
    const drive::Seen label = look.text(shell::script("attend")).value();
    // The number has no name to search by: it is the text on the label's line, to the right of it.
    const auto count = std::ranges::find_if(look.objects, [&](const drive::Seen& seen) {
        return seen.kind == "text" && seen.box.x > label.box.x && std::abs(seen.box.y - label.box.y) < 1;
    });
    ASSERT_NE(count, look.objects.end());
    const int entrants = std::stoi(count->text);
    // The whole-number division does the rounding down: 5 entrants give 45 / 4 = 11 for a pool of
    // 11.25.
    EXPECT_TRUE(play.shows(std::to_string(entrants * 9 / 4))) << entrants;
}

TEST(Contest, OnlyThePlayersRowBlinksInTheRanking) {
    ContestPlay play;
    play.pressPlay();
    ASSERT_TRUE(play.runUntil([&] { return play.shows("Rank"); }));
    const double large = 1.4 * shell::meta().sh / 8;
    // Keyed by whether the figure is the player's large one. Both start fully opaque, so only a
    // figure seen fainter lowers its value.
    std::map<bool, double> leastAlpha{{true, 1}, {false, 1}};
    // Sixty frames are a second, longer than one whole blink of 0.8 s.
    for (int frame = 0; frame < 60; ++frame) {
        play.run(platform::framePeriod);
        for (const drive::Seen& figure : play.look().objects) {
            if (figure.file.starts_with("Res/Contest/body")) {
                double& least = leastAlpha[figure.box.width > large];
                least = std::min(least, figure.alpha);
            }
        }
    }
    EXPECT_LT(leastAlpha[true], 0.5);
    // Compared exactly: the rivals' figures may not fade even slightly.
    EXPECT_EQ(leastAlpha[false], 1);
}

TEST(Contest, TheRankingsTextsKeepApartAndOnTheScreen) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        ContestPlay play("{}", {.size = size});
        play.pressPlay();
        ASSERT_TRUE(play.runUntil([&] { return play.shows("Rank"); }));
        const platform::Box frame = shell::meta().pos.frame;
        int rows = 0;
        // Samples three seconds of the rolling list, so that rows from further down come into view
        // as well.
        for (int step = 0; step < 10; ++step) {
            play.run(300ms);
            const drive::Look look = play.look();
            for (const drive::Seen& points : look.objects) {
                // A row that lies wholly above or below the frame is passed over; one that is
                // partly in view is still checked.
                if (!points.text.ends_with(" pts") || points.box.bottom() < frame.top() ||
                    points.box.top() > frame.bottom()) {
                    continue;
                }
                ++rows;
                std::vector<platform::Box> row;
                for (const drive::Seen& text : look.objects) {
                    // Compares the middles of the boxes, because texts in one row may differ in
                    // height.
                    if (!text.text.empty() && std::abs(text.box.centre().y - points.box.centre().y) < 1) {
                        row.push_back(text.box);
                    }
                }
                // The rank, the points and the score. The count is asserted first because the
                // three are indexed below.
                ASSERT_EQ(row.size(), 3U) << points.text;
                std::ranges::sort(row, {}, &platform::Box::left);
                EXPECT_GE(row.front().left(), frame.left()) << points.text;
                EXPECT_LE(row.back().right(), frame.right()) << points.text;
                // Sorted by their left edges, so comparing neighbours is enough to rule out any
                // overlap.
                EXPECT_LE(row[0].right(), row[1].left()) << points.text;
                EXPECT_LE(row[1].right(), row[2].left()) << points.text;
            }
        }
        // Guards against a pass in which the filter above skipped nearly everything.
        EXPECT_GT(rows, 3);
    }
}

TEST(Trophy, PaysAndReportsALevelWhenItReachesTheBadge) {
    struct Case {
        int level, trophies, reward, nextLevel;
        const char* bar;
        const char* nextBar;
    };
    // Level 1 turns into 2 with a new goal of 35. Level 5 is the last: it pays as well but stays,
    // and the 17 trophies above 100 are not carried over.
    for (const auto& [level, trophies, reward, nextLevel, bar, nextBar] :
         {Case{1, 20, 1000, 2, "20/20", "0/35"}, Case{5, 117, 5000, 5, "117/100", "0/100"}}) {
        SCOPED_TRACE(level);
        ContestPlay play(fmt::format(R"({{"level": {}, "trophy": {}}})", level, trophies));
        play.run(2100ms);
        EXPECT_TRUE(play.shows(bar));
        EXPECT_EQ(trophyBar(play.look()), std::pair(1.0, 1.0)) << "full, and no further";
        // At this point the bar is full and the sound has played, but the reward is not in the
        // record yet.
        EXPECT_EQ(play.number("coin"), 6000);
        EXPECT_EQ(play.takeSounds(), support::Strings{"levelUp1"});

        play.run(200ms);
        std::vector<Value> reports;
        support::Strings sounds;
        for (const drive::Event& event : play.takeEvents()) {
            // Sorts by exclusion: whatever is not a sound counts as a report, so the size check
            // below would also reveal an unexpected kind of event.
            if (event.type != "sound") {
                reports.push_back(event.fields);
            } else {
                sounds.push_back(event.text("key"));
            }
        }
        EXPECT_THAT(sounds, Contains("stun1"));
        ASSERT_EQ(reports.size(), 2U);
        const Value name = fmt::format("level{}", level);
        EXPECT_EQ(reports[0]["itemId"], name);
        EXPECT_EQ(reports[0]["amount"].whole(), reward);
        EXPECT_EQ(reports[1]["level"], name);
        // The score reported is the number of coins with the reward already added, for example
        // 6000 + 1000 = 7000.
        EXPECT_EQ(reports[1]["score"].whole(), 6000 + reward);

        play.run(2s);
        EXPECT_EQ(play.number("level"), nextLevel);
        EXPECT_THAT(play.look().texts(),
                    IsSupersetOf({std::to_string(nextLevel), std::to_string(6000 + reward), std::string(nextBar)}));
        EXPECT_LT(trophyBar(play.look()).first, 0.01);
        // The reward was among the reports taken earlier, so a second one here would mean that it
        // had been paid twice.
        EXPECT_THAT(play.take("resource"), IsEmpty());
        EXPECT_TRUE(play.isDoing());
    }
}

TEST(Contest, StartsPlayablyFromAFaultyRecord) {
    ContestPlay play(
        R"({"coin": -5, "level": 99, "trophy": "x", "skin": 40, "skins": [0, "y", 1, 0, 0, 0, 0, 0, 1, 1]})");
    // An entry that is not a number turns into 0, and the ten entries are cut to the strip's
    // eight.
    EXPECT_EQ(play.record()["skins"], json("[1, 0, 1, 0, 0, 0, 0, 0]"));
    // Level 99 is brought down to 5, the negative coins to 0 and the unreadable trophies to 0. The
    // card shows a skin that is not owned.
    EXPECT_THAT(play.look().texts(), UnorderedElementsAre("5", "0", "0/100", "????"));
}

TEST(Contest, KeepsTheFileAsItWasReadBeforeItMendsAValueThatTheGameNeverWrites) {
    // A value of the wrong kind falls back to its default, as the coins to 6000, or to 0 for a
    // skin. The rows ending in false hold proper values or none at all; a list shorter than eight
    // skins counts as proper.
    const std::vector<support::MendedCase> cases{
        {R"({"coin":"5000"})", "coin", 6000},
        {R"({"level":1.5})", "level", 1},
        {R"({"skins":[1,"y"]})", "skins.1", 0},
        {R"({"skins":{"2":1}})", "skins.1", 0},
        {R"({"coin":5000,"level":2,"trophy":3,"skin":2,"skins":[1,1]})", "coin", 5000, false},
        {"{}", "coin", 6000, false},
    };
    for (const support::MendedCase& mended : cases) {
        SCOPED_TRACE(mended.content);
        ContestPlay play(mended.content);
        support::expectMended(play, "contestfile.json", mended);
    }
}

} // namespace contest_test

namespace contest_test {

namespace {

// Works back from the height of the text's box to its font size, as the layout tests know sizes
// only as multiples of their units.
double fontSize(const drive::Seen& text) {
    return text.box.height / support::resources().lineHeight({});
}

TEST(Lobby, LaysOutTheMapTheFiguresAndTheTallyOnEitherScreen) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        ContestPlay play(R"({"level": 5})", {.size = size});
        const Data::MetaManager& meta = shell::meta();
        const double u = contest::metrics().pos.ui;
        const double x0 = meta.x0;
        const double y0 = meta.y0;
        play.pressPlay();
        play.run(1100ms);
        // Takes a fresh snapshot on each call, so it can be used again after the play has run on.
        const auto bodies = [&] {
            std::vector<drive::Seen> found;
            for (const drive::Seen& seen : play.look().objects) {
                if (seen.file == "Res/Contest/body.png") {
                    found.push_back(seen);
                }
            }
            return found;
        };
        // The player has come to the middle, at half the size of the start.
        const std::vector<drive::Seen> early = bodies();
        // The player's figure has the same picture as the others and is told apart by its place
        // alone, one unit below the middle.
        const auto player = std::ranges::find_if(early, [&](const drive::Seen& seen) {
            return distance(seen.at(), {x0, y0 + u}) < 1e-6;
        });
        ASSERT_NE(player, early.end());
        EXPECT_NEAR(player->box.width, 3 * u, 1e-6);

        play.run(3500ms);
        const drive::Look look = play.look();
        const drive::Seen map = *std::ranges::find_if(
            look.objects, [](const drive::Seen& seen) { return seen.file.starts_with("Res/Maps/"); });
        EXPECT_LT(distance(map.at(), {x0, y0 - 0.15 * meta.sh}), 1e-6);
        EXPECT_NEAR(map.box.width, 10 * u, 1e-6);

        const double tally = y0 + 0.25 * meta.sh;
        const drive::Seen entrants = look.text(shell::script("attend")).value();
        // The label ends half a unit left of the middle and the count begins half a unit right of
        // it, so the gap stays centred however long the texts are.
        EXPECT_NEAR(entrants.box.right(), x0 - 0.5 * u, 1e-6);
        EXPECT_NEAR(entrants.box.y, tally, 1e-6);
        EXPECT_NEAR(fontSize(entrants), 0.75 * u, 0.01);
        const std::string count = std::to_string(play.record()["entry"]["units"].items().size());
        EXPECT_NEAR(look.text(count).value().box.left(), x0 + 0.5 * u, 1e-6);
        // The prize has dropped back below the count, twice as large.
        const drive::Seen prize = look.text(shell::script("winning")).value();
        EXPECT_LT(distance(prize.at(), {x0, tally + 1.5 * u}), 1e-6);
        EXPECT_NEAR(fontSize(prize), 1.5 * u, 0.01);
        const drive::Seen pool = look.text(std::to_string(100 * std::stoi(count))).value();
        EXPECT_LT(distance(pool.at(), {x0, tally + 3 * u}), 1e-6);

        // The rivals stand in the upper half, each a unit wide.
        const double margin = meta.unitSize / 4;
        int rivals = 0;
        for (const drive::Seen& body : bodies()) {
            if (distance(body.at(), {x0, y0 + u}) < 1e-6) {
                continue;
            }
            ++rivals;
            EXPECT_NEAR(body.box.width, meta.unitSize, 1e-6);
            // Four margins are one whole unit, which keeps the figures further from the top than
            // from the sides.
            EXPECT_GE(body.box.y, meta.pos.screen.top() + 4 * margin);
            EXPECT_LE(body.box.y, y0 - margin);
            EXPECT_GE(body.box.x, meta.pos.frame.left() + margin);
            EXPECT_LE(body.box.x, meta.pos.frame.right() - margin);
        }
        // Ties the picture to the record: the figures drawn, with the player, must equal the
        // number that is shown and saved.
        EXPECT_EQ(rivals + 1, std::stoi(count));
    }
}

TEST(Contest, RankingRowsStandInColumnsAndRollOffBeforeTheBoardEnds) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        ContestPlay play("{}", {.size = size});
        const Data::MetaManager& meta = shell::meta();
        // Widths and font sizes in the ranking go by the first measure, the distance between rows
        // by the second.
        const double s1 = meta.sh / 8;
        const double s2 = meta.sh / 4;
        play.pressPlay();
        ASSERT_TRUE(play.runUntil([&] { return play.shows("Rank"); }));
        const drive::Look look = play.look();
        const drive::Seen header = look.text("Rank").value();
        // On a 4:3 screen the rank's column is narrower than its label, which shrinks to fit.
        if (meta.mode == Data::MetaManager::Mode::phone) {
            EXPECT_NEAR(fontSize(header), 0.75 * s1, 0.01);
        }
        // Holds on both screens: the label may shrink to fit but never exceeds its nominal size.
        EXPECT_LE(fontSize(header), 0.75 * s1 + 0.01);
        EXPECT_NEAR(header.box.right(), meta.x0 - 4 * s1, 1e-6);
        const auto line = std::ranges::find_if(look.objects, [](const drive::Seen& seen) {
            return seen.kind == "rect" && std::abs(seen.box.width - 1.25 * contest::metrics().pos.map.width) < 1e-6;
        });
        ASSERT_NE(line, look.objects.end());
        EXPECT_NEAR(line->box.y, header.box.y + 0.375 * s2, 1e-6) << "a quarter of the way from the header's row";
        // The first and second entrants' rows.
        for (const int place : {1, 2}) {
            // Rows are 1.5 * s2 apart, with the first only half that distance below the header:
            // 0.75 * s2 for place 1 and 2.25 * s2 for place 2.
            const double y = header.box.y + (place - 0.5) * 1.5 * s2;
            std::vector<drive::Seen> row;
            for (const drive::Seen& seen : look.objects) {
                if (std::abs(seen.box.y - y) < 1e-6) {
                    row.push_back(seen);
                }
            }
            ASSERT_EQ(row.size(), 4U) << "rank, points, score and figure at place " << place;
            // Demands exactly one match, so a doubled object fails as well as a missing one.
            const auto has = [&](const auto& isIt) { return std::ranges::count_if(row, isIt) == 1; };
            const auto points =
                std::ranges::find_if(row, [](const drive::Seen& seen) { return seen.text.ends_with(" pts"); });
            ASSERT_NE(points, row.end());
            // The player's row is half as large again.
            const double scale = fontSize(*points) > 1.2 * s1 ? 1.5 : 1;
            EXPECT_TRUE(has([&](const drive::Seen& seen) {
                return seen.text.ends_with(" pts") && std::abs(seen.box.x - (meta.x0 - 2 * s1)) < 1e-6;
            })) << place;
            EXPECT_TRUE(has([&](const drive::Seen& seen) {
                return seen.text.ends_with(".") && std::abs(seen.box.right() - (meta.x0 - 4 * s1)) < 1e-6;
            })) << place;
            EXPECT_TRUE(has([&](const drive::Seen& seen) {
                return seen.file.starts_with("Res/Contest/body") &&
                       std::abs(seen.box.x - (meta.x0 + 0.75 * s1)) < 1e-6 &&
                       std::abs(seen.box.width - scale * s1) < 1e-6;
            })) << place;
        }

        // The board ends once the last row is a row's height above the top.
        double lastRow = 0;
        // Holding the finger down speeds up the roll, and the size of a step computed below counts
        // on it.
        play.down({0, 300});
        while (play.shows("Rank") || play.look().objects.size() > 3) {
            double lowest = -1e9;
            for (const drive::Seen& seen : play.look().objects) {
                // Only the ranks end in a full stop, so the greatest height among them is that of
                // the last row still drawn.
                if (seen.text.ends_with(".")) {
                    lowest = std::max(lowest, seen.box.y);
                }
            }
            if (lowest == -1e9) {
                break;
            }
            // Remembered on each frame, because the row can no longer be measured once the board
            // has closed.
            lastRow = lowest;
            play.run(platform::framePeriod);
        }
        play.up({0, 300});
        // The way covered in one frame at triple speed. With an area 640 high that is 0.64 a
        // millisecond, about 10.7 a frame.
        const double step = 3 * meta.ah / 3000 * platform::framePeriod.count();
        // The board can close only on a frame, so the last position seen may miss the limit by up
        // to one step either way.
        EXPECT_LT(lastRow, meta.pos.frame.top() - s1 + step + 1e-6);
        EXPECT_GT(lastRow, meta.pos.frame.top() - s1 - step);
    }
}

TEST(SkinBoard, TheRevealAndTheCardStandAboveThePlayfieldsMiddleOnEitherScreen) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        ContestPlay play(R"({"coin": 5000})", {.size = size});
        const Data::MetaManager& meta = shell::meta();
        const platform::Box& field = contest::metrics().pos.map;
        // Coordinates grow downwards, so subtracting a quarter of the field's height puts the
        // point above the middle.
        const platform::Point showcase{field.x, field.y - field.height / 4};

        // The card of the centred skin, which is owned.
        play.run(600ms);
        drive::Look look = play.look();
        const auto card = std::ranges::find(look.objects, "Res/Contest/card.png", &drive::Seen::file);
        ASSERT_NE(card, look.objects.end());
        const double height = 0.525 * field.width;
        EXPECT_LT(distance(card->at(), showcase), 1e-6);
        EXPECT_NEAR(card->box.width, field.width / 2, 1e-6);
        EXPECT_NEAR(card->box.height, height, 1e-6);
        const drive::Seen head = look.picture("Res/Contest/head.png").value();
        EXPECT_LT(distance(head.at(), showcase - platform::Point{0, 0.05 * height}), 1e-6);
        EXPECT_NEAR(head.box.width, 2.25 * meta.tileSize, 1e-6);
        const drive::Seen name = look.text(contest::tables().skinNames.at(1)).value();
        EXPECT_LT(distance(name.at(), showcase + platform::Point{0, 0.4 * height}), 1e-6);
        EXPECT_NEAR(fontSize(name), height / 10, 0.01);

        // The reveal of a bought skin.
        play.scroll(1);
        play.press("buy");
        play.press("yes");
        // With the wait inside press this is 2650 ms after "yes", when the reveal stands still and
        // waits for a tap.
        play.run(2100ms);
        // Replaces the snapshot that the card's iterator points into, so that iterator must not be
        // used from here on.
        look = play.look();
        const double side = 1.5 * meta.tileSize;
        const drive::Seen box = look.picture("Res/Contest/box.png").value();
        EXPECT_LT(distance(box.at(), showcase), 1e-6);
        EXPECT_NEAR(box.box.width, side, 1e-6);
        const drive::Seen skin = look.picture("Res/Contest/skin.png").value();
        EXPECT_NEAR(skin.rotation, 20, 1e-9);
        EXPECT_LT(distance(skin.at(), showcase), 1e-6);
        // The mark of a new skin is at the box's upper right corner.
        const auto mark = look.text("new");
        ASSERT_TRUE(mark);
        EXPECT_NEAR(mark->rotation, -25, 1e-9);
        EXPECT_GT(mark->box.x, showcase.x);
        EXPECT_LT(mark->box.y, showcase.y - side / 2);
        for (const drive::Seen& sparkle : look.objects) {
            if (sparkle.file == "Res/Contest/mark.png") {
                EXPECT_NEAR(sparkle.box.width, meta.tileSize, 1e-6);
                // Growing by a negative amount shrinks the frame, so each sparkle's centre stays
                // at least a tile inside the edge.
                EXPECT_TRUE(meta.pos.frame.grown(-meta.tileSize).contains(sparkle.at()));
            }
        }
    }
}

TEST(OptionBoard, RowsOfLabelsValuesAndSlidersStandByTheBoardsUnitOnEitherScreen) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        ContestPlay play("{}", {.size = size});
        play.press("option");
        const double u = contest::metrics().pos.ui;
        const auto at = [&](double across, double down) { return contest::metrics().at(across, down); };
        const drive::Look look = play.look();
        const struct {
            const char* label;
            int row;
            const char* value; ///< Shown beside the label, or empty.
        } rows[] = {{"cool", 1, "1.0 sec"}, {"stun", 2, "0.5 sec"}, {"speed", 3, ""}, {"stick", 4, ""}};
        std::vector<drive::Seen> knobs = look.sprites("knob");
        for (const auto& [label, row, value] : rows) {
            SCOPED_TRACE(label);
            // Gives -6.5, -3.5, -0.5 and 2.5 units for the four labels. Each slider lies 1.5 units
            // below its label.
            const double y = -6.5 + 3 * (row - 1);
            const drive::Seen text = look.text(shell::script(label)).value();
            EXPECT_LT(distance({text.box.left(), text.box.y}, at(-4, y)), 1e-6);
            // Tests the first character: an empty string means that no value stands beside this
            // label.
            if (*value != 0) {
                const drive::Seen shown = look.text(value).value();
                EXPECT_LT(distance({shown.box.left(), shown.box.y}, at(0, y)), 1e-6);
            }
            // A slider's track is 8.5 units long, with a knob of three quarters of a unit on it.
            const auto knob = std::ranges::find_if(
                knobs, [&](const drive::Seen& seen) { return std::abs(seen.box.y - at(0, y + 1.5).y) < 1e-6; });
            ASSERT_NE(knob, knobs.end());
            EXPECT_NEAR(knob->box.width, 0.75 * u, 1e-6);
            EXPECT_GE(knob->box.x, at(-4.25, 0).x - 1e-6);
            EXPECT_LE(knob->box.x, at(4.25, 0).x + 1e-6);
            // The filled part of a slider can share the track's left edge and height, so the width
            // decides which of them is the track.
            const auto track = std::ranges::find_if(look.objects, [&](const drive::Seen& seen) {
                return seen.kind == "rect" && std::abs(seen.box.y - knob->box.y) < 1e-6 &&
                       std::abs(seen.box.left() - at(-4.25, 0).x) < 1e-6 && seen.box.width > 8 * u;
            });
            EXPECT_NE(track, look.objects.end());
            // The expectation above does not end the test, so the end iterator must be kept from
            // being dereferenced.
            if (track != look.objects.end()) {
                EXPECT_NEAR(track->box.width, 8.5 * u, 1e-6);
            }
        }
        EXPECT_LT(distance(look.sprite("dpad").value().at(), at(0, 6.75)), 1e-6);
        EXPECT_LT(distance(look.sprite("soundOn").value().at(), at(-4, -8)), 1e-6);
        EXPECT_LT(distance(look.sprite("consentOff").value().at(), at(-2.5, -8)), 1e-6);
    }
}

TEST(Trophy, CupRisesFromBelowTheScreenAndFliesIntoTheBadge) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        ContestPlay play(R"({"level": 1, "trophy": 20})", {.size = size});
        const Data::MetaManager& meta = shell::meta();
        const platform::Box& panel = contest::metrics().uis.trophy.base;
        // The bar's own picture stands still on its panel.
        const auto cup = [&]() -> std::optional<drive::Seen> {
            for (const drive::Seen& seen : play.look().objects) {
                // The same picture is used in the bar, so the flying cup is the one whose middle
                // lies outside the panel.
                if (seen.file == "Res/UIs/trophy.png" && !panel.contains(seen.at())) {
                    return seen;
                }
            }
            return std::nullopt;
        };
        // The level's check came as the map showed, 600 ms ago.
        EXPECT_LT(distance(cup().value().at(), {meta.x0, meta.y0 + meta.ah}), 1e-6);
        EXPECT_NEAR(cup().value().box.width, 6 * meta.unitSize, 1e-6);
        play.run(1100ms);
        EXPECT_LT(distance(cup().value().at(), meta.centre()), 1e-6);
        std::optional<drive::Seen> last;
        // Follows the cup frame by frame until none is left outside the panel, and keeps the last
        // one seen.
        while (const auto now = cup()) {
            last = now;
            play.run(platform::framePeriod);
        }
        const platform::Box& badge = contest::metrics().uis.levelscore;
        ASSERT_TRUE(last);
        // It is on the last stretch of its elastic flight.
        EXPECT_LT(distance(last->at(), badge.centre()), 0.3 * distance(meta.centre(), badge.centre()));
        const double width = 2 * badge.height / 500 * support::resources().loadPicture("Res/UIs/trophy.png").width;
        EXPECT_NEAR(last->box.width / width, 1, 0.1);
    }
}

TEST(Contest, ThePlayersRowBlinksEveryFourFifthsOfASecond) {
    ContestPlay play;
    play.pressPlay();
    ASSERT_TRUE(play.runUntil([&] { return play.shows("Rank"); }));
    const double large = 1.4 * shell::meta().sh / 8;
    int dips = 0;
    double alpha = 1;
    for (int frame = 0; frame < 144; ++frame) {
        play.run(platform::framePeriod);
        for (const drive::Seen& figure : play.look().objects) {
            if (figure.file.starts_with("Res/Contest/body") && figure.box.width > large) {
                // Counts the step from above one half to below it, so a blink that stays faint for
                // many frames is counted once.
                dips += alpha >= 0.5 && figure.alpha < 0.5 ? 1 : 0;
                alpha = figure.alpha;
            }
        }
    }
    // 144 frames at 60 a second are 2.4 s, and 2.4 / 0.8 gives three blinks.
    EXPECT_EQ(dips, 3) << "in 2.4 s";
}

TEST(SkinBoard, TheCardOfAnotherSkinFadesInOverHalfASecond) {
    ContestPlay play;
    // The drag of scroll(1) done by hand, because that helper runs 600 ms and the fade would be
    // over before it could be watched.
    play.down({320, 400});
    play.move({320 - shell::meta().sw / 5, 400});
    play.up({320 - shell::meta().sw / 5, 400});
    int fading = 0;
    for (int frame = 0; frame < 60; ++frame) {
        play.run(platform::framePeriod);
        if (const auto name = play.look().text("????"); name && name->alpha > 0.05 && name->alpha < 0.95) {
            ++fading;
        }
    }
    // Half a second is 30 frames. The limits of 0.05 and 0.95 cut a tenth off an even fade, which
    // leaves 27.
    EXPECT_NEAR(fading, 27, 3) << "frames";
}

TEST(Lobby, TheChosenMapBlinksFiveTimesASecondForHalfASecond) {
    ContestPlay play(R"({"level": 5})");
    play.pressPlay();
    // Stops shortly before the map is chosen, so the 1.5 s watched below hold the whole blinking.
    play.run(6500ms);
    int dips = 0;
    double alpha = 1;
    for (int frame = 0; frame < 90; ++frame) {
        play.run(platform::framePeriod);
        for (const drive::Seen& seen : play.look().objects) {
            if (seen.file.starts_with("Res/Maps/")) {
                dips += alpha >= 0.5 && seen.alpha < 0.5 ? 1 : 0;
                alpha = seen.alpha;
            }
        }
    }
    // Five blinks a second for half a second make 2.5, and the half begun at the end dips as well.
    EXPECT_EQ(dips, 3);
    EXPECT_EQ(alpha, 1) << "it ends fully shown";
}

} // namespace

} // namespace contest_test
