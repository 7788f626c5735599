/*
 * Checks the pause board, the result board, the battle counter and the paged tutorial by what
 * shows on the screen, what sounds and what gets reported. Fixtures built on WidgetBench send
 * touches to a board, let bench time pass with run(), and then read the scene through look().
 * Outcomes that a board reports pile up in screen.told, so a test that uses one board twice clears
 * the list in between. Slides, payouts and typed text take bench time, so the waits in these tests
 * are part of what they check.
 */
#include "arena/GameUIs/Counter.h"
#include "arena/GameUIs/PauseBoard1.h"
#include "arena/GameUIs/ResultBoard0.h"
#include "arena/GameUIs/Tutorial.h"
#include "stagekit/Services.h"
#include "stagekit/Widgets.h"
#include "support/WidgetBench.h"

#include <gmock/gmock.h>

namespace {

using Commons::Status;
using GameUIs::ResultBoard0;
using platform::Point;
using platform::TouchPhase;
using shell::script;
using support::WidgetBench;
using testing::ElementsAre;
using testing::IsEmpty;

// The pause test taps here with the board open and expects no outcome from it, so the point has to
// stay clear of the rows.
constexpr Point anywhere{0, 600};

struct Paused : WidgetBench {
    Paused() { routeTouchesTo(board); }

    // The half second lets the board slide in. Row positions are read from the live scene, so
    // reading them earlier would give places that the rows then leave.
    void open() {
        board.setBoardVisible(true);
        run(500ms);
    }
    // Throws if no text with that label is in the scene, which ends the test at once instead of
    // tapping a wrong place.
    Point row(const char* labelKey) const { return look().text(script(labelKey)).value().at(); }

    GameUIs::PauseBoard1 board{screen};
};

TEST(PauseBoard1, EachRowHasItsOwnOutcomeAndCountsOnce) {
    Paused play;
    // One board serves all four rounds. "pauseNo" comes up again after "pauseYes", so a choice
    // left over from the round before would show as a wrong outcome.
    for (const auto& [label, outcome] : {std::pair{"pauseNo", Status::doing},
                                         {"pauseYes", Status::endGame},
                                         {"pauseNo", Status::doing},
                                         {"pauseContinue", Status::doing}}) {
        play.screen.told.clear();
        play.open();
        play.tap(anywhere);
        // Taken before the choice, because the rows slide away once one of them is pressed.
        const Point quit = play.row("pauseYes");
        play.tap(play.row(label));

        // The choice has been made, so neither a canceled touch nor a new tap on the quit row may
        // add a second entry to told.
        play.touch(TouchPhase::canceled, quit);
        play.tap(quit);
        play.run(1s);
        EXPECT_THAT(play.screen.told, ElementsAre(outcome)) << label;
    }
}

TEST(PauseBoard1, FingerThatLeavesItsRowPressesNothing) {
    Paused play;
    play.open();
    play.down(play.row("pauseYes"));
    // Frame 2 is the pressed look and frame 1 the resting one. Leaving the row has to bring frame
    // 1 back as well as drop the press.
    EXPECT_EQ(play.look().sprite("yes")->frame, 2);
    play.move(play.row("pauseNo"));
    play.up(play.row("pauseNo"));
    play.run(1s);
    EXPECT_EQ(play.look().sprite("yes")->frame, 1);
    EXPECT_THAT(play.screen.told, IsEmpty());

    play.tap(play.row("pauseContinue"));
    play.run(500ms);
    EXPECT_THAT(play.screen.told, ElementsAre(Status::doing));
    // Slid out, it waits wholly below the screen.
    const drive::Look look = play.look();
    for (const auto& part :
         {look.sprite("text"), look.sprite("yes"), look.sprite("no"), look.picture("Res/GameUIs/pause.png")}) {
        ASSERT_TRUE(part);
        EXPECT_GE(part->box.top(), shell::meta().pos.frame.bottom());
    }
}

/// A battle at the last stage that has ended with `stars` mobs of 10 coins frozen, all arrived.
struct Finished : WidgetBench {
    explicit Finished(int stars) : WidgetBench(R"({"game": {"stage": 13}})") {
        routeTouchesTo(board);
        finish(stars);
    }

    /// The next battle's result, on the same board.
    void finish(int stars) {
        // The battle has to be started on both the board and the battle widgets before its result
        // is saved and shown. For 3 stars the saved result is 30 coins and 3 mobs.
        board.startPlay();
        stagekit::startBattleWidgets(screen);
        stagekit::record().saveResult(10 * stars, stars, false);
        stagekit::showResultWidgets();
        board.setBoardVisible(true);
        for (int star = 0; star < stars; ++star) {
            board.addUnit(10, 1000ms, true);
        }
        run(1s);
    }

    /// Those of the row, without the level badge's.
    std::vector<drive::Seen> stars() const {
        const platform::Point badge = stagekit::levelBadge().pos.image.centre();
        std::vector<drive::Seen> found = look().objects;
        // The level badge shows the same star picture, so the file name alone would count one star
        // too many. A star within 1 point of the badge's centre is taken to be the badge's own.
        std::erase_if(found, [&](const drive::Seen& seen) {
            return seen.file != "Res/UIs/star.png" || distance(seen.at(), badge) < 1;
        });
        return found;
    }

    ResultBoard0 board{screen, {}};
};

TEST(ResultBoard0, BurstsPictureTheAmount) {
    // The counts picture an amount and need not add up to it: 40 gives 20 + 20, but 100 gives only
    // 65 and 1000 gives 132.
    EXPECT_THAT(ResultBoard0::burstsOf(0), IsEmpty());
    EXPECT_THAT(ResultBoard0::burstsOf(15), ElementsAre(15));
    EXPECT_THAT(ResultBoard0::burstsOf(40), ElementsAre(20, 20));
    EXPECT_THAT(ResultBoard0::burstsOf(100), ElementsAre(20, 20, 20, 5));
    EXPECT_THAT(ResultBoard0::burstsOf(1000), ElementsAre(20, 20, 20, 20, 20, 20, 12));
}

TEST(ResultBoard0, PaysOutOnceAndOnlyWhileItPulses) {
    Finished play(3);
    EXPECT_TRUE(play.look().text("30"));
    // Too early: the board does not yet have the coin status, so this tap must not start the
    // payout. The canceled touch after the status change must not start it either, and ten seconds
    // later the totals still read 300 and 0/15.
    play.tap(anywhere);
    play.board.setStatus(ResultBoard0::Status::coin);
    play.down(anywhere);
    play.touch(TouchPhase::canceled, anywhere);
    play.run(10s);
    EXPECT_THAT(play.look().texts(), testing::IsSupersetOf({"300", "0/15"}));

    // A press that wanders before it is lifted is followed at once by a second tap. Together they
    // may pay only once, so the total ends at 330 and not at 360.
    play.down(anywhere);
    play.move({500, 100});
    play.up({500, 100});
    play.tap(anywhere);
    // Two bursts, three stars and the slide.
    play.run(4650ms);
    EXPECT_THAT(play.screen.told, IsEmpty());
    play.run(100ms);
    EXPECT_THAT(play.screen.told, ElementsAre(Status::endGame));
    EXPECT_THAT(play.look().texts(), testing::IsSupersetOf({"330", "3/15"}));
    EXPECT_EQ(stagekit::record().coin(), 330);
    EXPECT_EQ(play.look().animationCount, 0U);
}

TEST(ResultBoard0, CoinsSpringFromBesideTheCoinAndTheStarFliesToTheBadgeThenAllGo) {
    Finished play(1);
    play.board.setStatus(ResultBoard0::Status::coin);
    play.run(1s);
    // The board's own, and the coin counter's.
    const std::size_t standing = play.look().sprites("coin").size();
    play.tap(anywhere);
    const platform::Millis tapped = play.time();
    // The burst starts 0.075 of the playfield's width left of the middle. With a playfield 896
    // wide that is 67.2 points.
    const Point origin{shell::meta().pos.frame.x - 0.075 * shell::meta().pos.map.width, play.board.coinRow()};
    // Steps of 1 ms catch the first coin before it has flown far from its origin. The limit of
    // 1000 steps ends the wait if no coin comes, and the size check below then fails.
    for (int step = 0; step < 1000 && play.look().sprites("coin").size() == standing; ++step) {
        play.run(1ms, 1ms);
    }
    const auto coins = play.look().sprites("coin");
    ASSERT_EQ(coins.size(), standing + 1);
    EXPECT_LT(distance(coins.back().at(), origin), 5);

    // The one star sets off from the middle 1200 ms after the tap, and lands a second later.
    play.run(tapped + 2150ms - play.time());
    const Point badge = stagekit::levelBadge().pos.image.centre();
    const auto star = play.look().sprite("effect");
    ASSERT_TRUE(star);
    // By now the star has flown for 950 of its 1000 ms. At an even speed 5% of the way would be
    // left, so a limit of 10% leaves some room.
    EXPECT_LT(std::abs(star->box.x - badge.x), 0.1 * std::abs(shell::meta().pos.frame.x - badge.x));

    play.run(3s);
    EXPECT_THAT(play.screen.told, ElementsAre(Status::endGame));
    EXPECT_FALSE(play.look().sprite("effect"));
    EXPECT_EQ(play.look().sprites("coin").size(), standing) << "the burst's coins are gone";
}

TEST(ResultBoard0, WithoutCoinsItLeavesQuickly) {
    Finished play(0);
    play.board.setStatus(ResultBoard0::Status::coin);
    play.tap(anywhere);
    play.run(1250ms);
    EXPECT_THAT(play.takeSounds(), ElementsAre("endResult1"));
    EXPECT_THAT(play.screen.told, ElementsAre(Status::endGame));
}

TEST(ResultBoard0, StarsShrinkToStayOnTheScreen) {
    // The sizes change between 6 and 7 stars and between 9 and 10, so both sides of each change
    // are tried.
    for (const auto& [count, size] : {std::pair{6, 60.0}, {7, 45.0}, {9, 45.0}, {10, 30.0}, {15, 30.0}}) {
        Finished play(count);
        const drive::Seen last = play.look().picture("Res/UIs/star.png").value();
        EXPECT_NEAR(last.box.width, size, 0.01);
        // Stars stand 1.25 sizes apart around x = 320. With 6 stars of 60 the last is 2.5 steps of
        // 75 to the right, at 507.5.
        EXPECT_NEAR(last.box.x, 320 + 1.25 * size * (count - 1) / 2, 0.01);
        EXPECT_LE(last.box.bottom(), 640);
    }
}

TEST(ResultBoard0, ASecondResultShowsOnlyItsOwnCoinsAndStars) {
    // Seven stars make a row of the smaller size, so a size or star kept from this result would
    // show in the next one.
    Finished play(7);
    play.board.setStatus(ResultBoard0::Status::coin);
    play.tap(anywhere);
    play.run(12s);
    ASSERT_THAT(play.screen.told, ElementsAre(Status::endGame));
    play.screen.told.clear();

    // Two stars are a short row of full-sized ones, around the middle, and take a second each to fly.
    play.finish(2);
    EXPECT_TRUE(play.look().text("20"));
    const auto stars = play.stars();
    ASSERT_EQ(stars.size(), 2U);
    for (int index = 0; index < 2; ++index) {
        EXPECT_NEAR(stars.at(index).box.width, 60, 0.01);
        // The two centres are at 282.5 and 357.5.
        EXPECT_NEAR(stars.at(index).box.x, 320 + 75 * (index - 0.5), 0.01);
        EXPECT_NEAR(stars.at(index).box.y, play.board.coinRow() + 90, 0.01);
    }
    play.board.setStatus(ResultBoard0::Status::coin);
    play.tap(anywhere);
    play.run(3250ms);
    EXPECT_THAT(play.screen.told, ElementsAre(Status::endGame));
}

TEST(Counter, HasABoxForEachMobOfThisBattle) {
    const WidgetBench play;
    GameUIs::Counter::Score score{0, 15};
    // The counter reads the score through this callback, so the new total below takes effect at
    // the next startPlay(), which must also take away the 11 boxes no longer needed.
    GameUIs::Counter counter([&score] { return score; });
    const std::size_t others = play.look().objects.size();
    counter.startPlay();
    EXPECT_EQ(play.look().objects.size(), others + 15);
    score.total = 4;
    counter.startPlay();
    EXPECT_EQ(play.look().objects.size(), others + 4);
}

TEST(PagedTutorial, TypesWholeCharactersAtTheBytesPaceAndEndsAfterSixPages) {
    WidgetBench play({}, {.language = "ko"});
    GameUIs::Tutorial tutorial(play.screen);
    play.routeTouchesTo(tutorial);

    for (int page = 1; page <= 6; ++page) {
        const std::string& words = script("tutorial" + std::to_string(page));
        for (std::size_t byte = 1; byte <= words.size(); ++byte) {
            // A tap during typing must not skip ahead. From the second page on, the first tap of
            // the loop is the one that turns the finished page.
            play.tap(anywhere);
            play.run(20ms, 20ms);
            const auto texts = play.look().texts();
            const std::size_t shown = texts.empty() ? 0 : texts.back().size();
            // A three-byte character appears only with its last byte, so the text may lag by two
            // bytes. The subtraction is unsigned, so text that runs ahead of the pace wraps to a
            // huge number and fails too.
            ASSERT_LE(byte - shown, 2U);
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so the first byte not yet
            // shown must not be one. At the end of the text this reads the string's terminating
            // zero, which passes.
            ASSERT_NE(words[shown] & 0xc0, 0x80) << "cut inside a character";
        }
        EXPECT_TRUE(stagekit::record().game().isFirst);
    }
    // The first tap closes the sixth page and the second must do nothing, so the outcome is
    // reported once. Only now does isFirst become false in the saved record.
    play.tap(anywhere);
    play.tap(anywhere);
    EXPECT_THAT(play.screen.told, ElementsAre(Status::doing));
    EXPECT_EQ(play.saved(WidgetBench::recordFile)["game"]["isFirst"], false);
    EXPECT_THAT(play.look().texts(), IsEmpty());
}

} // namespace
