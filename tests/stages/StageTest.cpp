/*
 * Tests the stage screen: the strip of mobs, its info board, the option menu and the level-up
 * show. Most tests save a stage number, open the screen, swipe and then check where the strip
 * rests through expectFocusOn. A swipe to the left, given as a negative number of tiles, leads to
 * higher stages, and the strip ends one stage past the record's. Timed tests choose their own
 * frame length, since what is seen depends on how time is cut into frames.
 */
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

// The distance between neighbouring mobs on the default screen, which also turns swipes counted in
// tiles into units.
constexpr double tileWidth = 128;

// Finds a mob by its picture's file, and gives nothing while that stage is too far from the focus
// to be drawn.
std::optional<drive::Seen> mobOf(const Visit& visit, int stage) {
    return visit.look().picture("Res/Units/" + stagekit::tables().mob(stage).name + ".png");
}

/// Whether the strip rests on a stage: its mob is raised in the middle, and those within three places stand in order.
void expectFocusOn(const Visit& visit, int focused) {
    for (int stage = 1; stage <= stagekit::tables().stageCount(); ++stage) {
        SCOPED_TRACE(stage);
        const auto mob = mobOf(visit, stage);
        // With stage 9 in focus, stages 6 to 12 have a mob and the others must have none. The
        // check ends this helper early, but not the test that called it.
        ASSERT_EQ(mob.has_value(), std::abs(stage - focused) <= 3);
        if (mob) {
            // The focused mob stands at x 320, so the next stage's is at 448 and the one before at
            // 192.
            EXPECT_NEAR(mob->box.x, 320 + (stage - focused) * tileWidth, 1e-6);
            EXPECT_NEAR(mob->box.y, stage == focused ? 256 : 448, 1e-6);
        }
    }
}

void swipe(Visit& visit, double tiles) {
    // The gesture is centred on x 320: five tiles to the left run from 640 to 0.
    const Point from{320 - tiles * tileWidth / 2, 200};
    visit.drag(from, {tiles * tileWidth, 0});
    visit.up(from + Point{tiles * tileWidth, 0});
    // Gives the strip time to snap, which may take it half a tile further.
    visit.run(600ms);
}

/// Stages up to the record's are drawn plainly, and those beyond in coarse blocks.
void expectPixelatedAfter(const Visit& visit, int open) {
    // About 15.8 units for a closed stage, against 1 for an open one.
    const double coarse = 5 * std::sqrt(10);
    for (int stage = open - 3; stage <= open + 3; ++stage) {
        // Near either end of the strip some of these stages have no mob, and they are skipped.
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
    // Five tiles on from 9 would be 14, but the strip stops at 10, the first locked stage.
    expectFocusOn(visit, 10);
    EXPECT_EQ(std::ranges::count(visit.look().texts(), "????"), 3);
    // The locked stage hides its details but still shows its number.
    EXPECT_TRUE(visit.look().text("10"));

    // Drops the sounds made so far, so that the next check hears this swipe alone.
    visit.takeEvents();
    swipe(visit, 8);
    expectFocusOn(visit, 2);
    EXPECT_EQ(visit.takeSounds(), Strings{"stageTile1"}) << "one sound, however many stages pass in a frame";

    swipe(visit, 4);
    // Four tiles back from 2 would pass the first stage, so the strip stops there.
    expectFocusOn(visit, 1);
}

TEST(StageStrip, EndsAtTheLastStageWhereNoStarsOpenAnother) {
    Visit visit(R"("stage": 13, "star": 99)");
    visit.open("Scenes.Stage");
    swipe(visit, -2);
    // Stage 13 is the last, so there is no locked stage after it to swipe to.
    expectFocusOn(visit, 13);
}

TEST(StageStrip, SnapsSlowlyToTheStageUnderTheCentreLineOnceLetGo) {
    Visit visit(R"("stage": 5)");
    visit.open("Scenes.Stage");
    const auto offset = [&] { return mobOf(visit, 5)->box.x - 320; };

    visit.drag({100, 550}, {-60, 0});
    visit.run(200ms);
    // While the finger is down the strip stays where it was dragged, however long it is held.
    EXPECT_NEAR(offset(), -60, 1e-6);

    // Reaching a button lets the strip go, and does not press the button.
    visit.move(Visit::leftButton);
    visit.run(100ms, 100ms);
    // The strip goes back at 128 units a second, one tile, so 20 ms give 2.56 units. Counting the
    // whole frame of 100 ms would give 12.8.
    EXPECT_NEAR(offset(), -60 + 2.56, 1e-6) << "a slow frame counts for 20 ms";
    visit.up(Visit::leftButton);
    // The remaining 57.44 units take about 450 ms at that speed, so the strip is at rest after
    // 500.
    visit.run(500ms);
    expectFocusOn(visit, 5);

    // Just over half a tile, so the line at the centre now falls on stage 4 and the strip goes on
    // instead of back.
    swipe(visit, 0.55);
    expectFocusOn(visit, 4);
}

TEST(StageStrip, PlayStartsTheRecordsStageWhicheverIsInFocus) {
    Visit visit(R"("stage": 2)");
    visit.open("Scenes.Stage");
    // Puts the locked stage 3 in focus, so that starting the stage in focus would show.
    swipe(visit, -1);
    visit.tap(Visit::rightButton);
    visit.settleIn("Scenes.Game");
    EXPECT_EQ(visit.savedGame("stage"), 2);
    EXPECT_FALSE(mobOf(visit, 3));
}

TEST(LevelUp, TicksFasterRevealsTheNextMobAndOnlyThenTakesTouches) {
    Visit visit(R"("stage": 4, "star": 99)");
    // Pressed on the title with enough stars for stage 5, this leads to the stage screen and its
    // level-up show.
    visit.tap(Visit::rightButton);
    visit.run(500ms, 10ms);
    // The times below count from here, half a second after the press.
    const Millis shown = visit.time();
    const std::size_t objectsBefore = visit.look().objectCount;
    // The record moves on before the show begins, not at its end.
    EXPECT_EQ(visit.savedGame("stage"), 5);

    visit.run(2000ms, 10ms);
    const std::size_t flying = visit.look().sprites("effect").size();
    EXPECT_TRUE(flying > 50 && flying < 200) << flying;
    visit.run(3200ms, 10ms);
    // Comes 5200 ms after the zero point, while the show still holds touches back. The strip is
    // checked further down, which proves that no battle began.
    visit.tap(Visit::rightButton);
    visit.run(700ms, 10ms);

    std::map<std::string, std::vector<double>> times;
    for (const drive::Event& event : visit.takeEvents()) {
        times[event.text("key")].push_back((event.time - shown).count());
    }
    const auto near = [](double time) { return testing::DoubleNear(time, 15); };
    // Ends the test if the count is wrong, because the first and last times cannot be read from an
    // empty list.
    ASSERT_EQ(times["levelUp1"].size(), 11U);
    EXPECT_THAT(times["levelUp1"].front(), near(500 + 652));
    // Ten gaps fill the 1940 ms between the first tick and the last, 194 ms on average.
    EXPECT_THAT(times["levelUp1"].back(), near(500 + 2592));
    EXPECT_THAT(times["newMon1"], testing::ElementsAre(near(3500)));
    EXPECT_THAT(times["completeLevelUp1"], testing::ElementsAre(near(4900)));

    expectFocusOn(visit, 5);
    expectPixelatedAfter(visit, 5);
    EXPECT_TRUE(visit.look().text(shell::script("hornet")));
    EXPECT_EQ(visit.look().objectCount, objectsBefore) << "every star has removed itself";
    // Touches work again by now. Three tiles would lead to 8, but stage 6 is the next locked one.
    swipe(visit, -3);
    expectFocusOn(visit, 6);
}

} // namespace

namespace {

/// The base picture pulses from its resting width to half as wide again; this gives the narrowest and the widest.
std::pair<double, double> pulseOf(Visit& visit) {
    double least = 1e9;
    double most = 0;
    // About 2.2 seconds at 60 frames a second, long enough to meet both ends of the pulse.
    for (int frame = 0; frame < 130; ++frame) {
        visit.run(platform::framePeriod);
        const double width = visit.look().picture("Res/UIs/base1.png").value().box.width;
        least = std::min(least, width);
        most = std::max(most, width);
    }
    return {least, most};
}

TEST(StageStrip, DrawsTheMobsTheBaseAndTheInfoBoardToTheLayoutOnEitherScreen) {
    for (const Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        Visit visit(R"("stage": 5)", 5, {.size = size});
        visit.open("Scenes.Stage");
        const Data::MetaManager& meta = shell::meta();
        const auto& [map, unit] = meta.stages.value();
        for (int stage = 2; stage <= 6; ++stage) {
            SCOPED_TRACE(stage);
            const drive::Seen mob = mobOf(visit, stage).value();
            const bool isFocused = stage == 5;
            EXPECT_NEAR(mob.box.x, map.centre.x + (stage - 5) * map.tile.cell.width, 1e-6);
            EXPECT_NEAR(mob.box.y, isFocused ? meta.y0 - 0.1 * meta.ah : map.centre.y, 1e-6);
            // The focused mob is sized by the figure's unit and the others by the height of their
            // tile, so each needs its own measure.
            EXPECT_NEAR(mob.box.width, isFocused ? 2 * unit.size : 0.75 * map.tile.cell.height, 1e-6);
        }

        const drive::Seen base = visit.look().picture("Res/UIs/base1.png").value();
        // The base is read before pulseOf lets time pass and changes its width.
        EXPECT_NEAR(base.alpha, 0.1, 1e-9);
        EXPECT_NEAR(base.box.x, meta.x0, 1e-6);
        EXPECT_NEAR(base.box.y, meta.y0 - unit.size, 1e-6);
        const auto [least, most] = pulseOf(visit);
        EXPECT_NEAR(least, 5 * unit.size, 0.05 * unit.size);
        // Half as wide again as the five units at rest: 5 * 1.5 = 7.5.
        EXPECT_NEAR(most, 7.5 * unit.size, 0.1 * unit.size);

        // The info board is measured in fifths of the right button's height.
        const double s = 0.2 * meta.uis.rightButton.height;
        const drive::Look look = visit.look();
        EXPECT_NEAR(look.sprite("coin").value().box.width, 2 * s, 1e-6);
        // The stage's number stands on a star.
        const drive::Seen number = look.text("5").value();
        // Several sprites may use this frame, so the one that counts is the one whose centre lies
        // within one measure of the number's.
        const auto star = std::ranges::find_if(look.objects, [&](const drive::Seen& seen) {
            return seen.kind == "sprite" && seen.frame == 2 && distance(seen.at(), number.at()) < s;
        });
        ASSERT_NE(star, look.objects.end());
        EXPECT_NEAR(star->box.width, 2 * s, 1e-6);
        const struct {
            std::string text;
            double size;
        } texts[] = {{"5", 1},
                     {shell::script(stagekit::tables().mob(5).name), 1},
                     {std::to_string(stagekit::tables().mob(5).reward), 1},
                     {shell::script("needs"), 1.25},
                     {std::to_string(stagekit::tables().stage(5).next), 1.25}};
        for (const auto& [text, share] : texts) {
            EXPECT_NEAR(Visit::fontSize(look.text(text).value()), share * s, 0.01 * s) << text;
        }
    }
}

TEST(StageStrip, TakesNoTouchInTheHalfSecondBeforePlay) {
    Visit visit(R"("stage": 5)");
    // Every visit waits afresh, and so does the one after a visit that has waited.
    for (int visits = 1; visits <= 2; ++visits) {
        SCOPED_TRACE(visits);
        if (visits > 1) {
            // From the stage screen the left button leads to the shop, and from there to the
            // title, where the second round starts like the first.
            visit.tap(Visit::leftButton);
            visit.settleIn("Scenes.Shop");
            visit.tap(Visit::leftButton);
            visit.settleIn("Scenes.Home");
        }
        visit.tap(Visit::rightButton);
        visit.runToScene("Scenes.Stage", 6s);
        // The strip's first focus sound comes as the wait begins.
        ASSERT_TRUE(visit.runUntil([&] { return std::ranges::count(visit.takeSounds(), "stageTile1") > 0; }, 3s));
        visit.run(300ms);
        // A finger put down in the wait and moved on after it moves nothing either.
        visit.drag({320, 200}, {-tileWidth / 2, 0});
        visit.run(400ms);
        // The wait is over by now, and the finger has gone a whole tile in all. Had the press
        // counted, the strip would rest on stage 6.
        visit.move({320 - tileWidth, 200});
        visit.run(100ms);
        visit.up({320 - tileWidth, 200});
        visit.run(600ms);
        expectFocusOn(visit, 5);

        // A new press after the wait does move the strip, so it was the early press that was
        // ignored and not the screen that was stuck.
        swipe(visit, -1);
        expectFocusOn(visit, 6);
    }
}

/// Back from the shop by way of the title.
void comeBack(Visit& visit) {
    visit.tap(Visit::leftButton);
    visit.settleIn("Scenes.Shop");
    visit.tap(Visit::leftButton);
    visit.settleIn("Scenes.Home");
    visit.open("Scenes.Stage");
}

TEST(OptionMenu, OpensAtTheFirstTapOnTheNextScreenWhereverItWasLeftOpen) {
    Visit visit;
    // Read after the visit is made, and used for every screen, since the option button keeps its
    // place.
    const Point option = shell::meta().uis.option.centre();
    visit.open("Scenes.Stage");
    visit.tap(option);
    visit.run(600ms);
    // The sound button is drawn while the menu is unfolded, so it stands for the menu's state.
    ASSERT_TRUE(visit.look().sprite("sound"));
    // Left open on the stage screen and then in the shop, it is folded on the screen after each.
    for (const char* next : {"Scenes.Shop", "Scenes.Stage"}) {
        SCOPED_TRACE(next);
        visit.tap(Visit::leftButton);
        // The left button goes straight from the stage screen to the shop, but from the shop it
        // goes to the title, and the stage screen has to be opened from there.
        visit.settleIn(next == std::string("Scenes.Shop") ? next : "Scenes.Home");
        visit.open(next);
        EXPECT_FALSE(visit.look().sprite("sound"));
        // If the menu were still held to be open, this tap would fold it and the check after it
        // would fail.
        visit.tap(option);
        visit.run(600ms);
        EXPECT_TRUE(visit.look().sprite("sound"));
    }
}

TEST(StageStrip, ASecondVisitShowsTheStripAfresh) {
    Visit visit(R"("stage": 9)");
    visit.open("Scenes.Stage");
    comeBack(visit);
    expectFocusOn(visit, 9);
    swipe(visit, 5);
    // The strip is left on stage 4, away from the record's, so that a focus kept from this visit
    // would show in the next.
    expectFocusOn(visit, 4);
    visit.tap(Visit::leftButton);
    visit.settleIn("Scenes.Shop");
    EXPECT_FALSE(visit.look().text("????"));
    EXPECT_FALSE(visit.look().text(shell::script("needs"))) << "the info board goes with its screen";

    visit.tap(Visit::leftButton);
    visit.settleIn("Scenes.Home");
    // The info board shows the record's stage from the moment the screen begins to show.
    visit.tap(Visit::rightButton);
    visit.runToScene("Scenes.Stage", 6s);
    // Early enough to see the board as the screen comes in, before the scene has settled.
    visit.run(250ms);
    EXPECT_TRUE(visit.look().text(shell::script(stagekit::tables().mob(9).name)));
    visit.settleIn("Scenes.Stage");
    expectFocusOn(visit, 9);
    swipe(visit, 3);
    expectFocusOn(visit, 6);
    swipe(visit, -4);
    // Four tiles on from 6 reach 10, so the limit still follows the record after the visits
    // before.
    expectFocusOn(visit, 10);
}

} // namespace

namespace {

TEST(LevelUp, TwoHundredStarsFlyFromBeyondTheScreenIntoTheBaseAndTheMobGrowsHalfAgainAsItShows) {
    Visit visit(R"("stage": 4, "star": 99)");
    visit.tap(Visit::rightButton);
    visit.runToScene("Scenes.Stage", 6s);
    const Data::MetaManager& meta = shell::meta();
    const double unit = meta.stages.value().unit.size;
    // The stars fly to the centre of the base, which lies one unit above the middle of the layout.
    const Point centre{meta.x0, meta.y0 - unit};
    constexpr Millis step = 10ms;

    double starTime = 0; ///< Summed over the stars, in steps.
    double narrowestStar = 2 * unit;
    double widest = 0;
    for (Millis passed{}; passed < 8s; passed += step) {
        // One frame per step, so each star on the screen is seen once every 10 ms.
        visit.run(step, step);
        for (const drive::Seen& star : visit.look().sprites("effect")) {
            // Stars cannot be told apart from frame to frame, so their number is worked out later
            // from the time that they spend on the screen in all.
            ++starTime;
            narrowestStar = std::min(narrowestStar, star.box.width);
            EXPECT_LE(star.box.width, 2 * unit + 1e-6);
            EXPECT_GE(star.box.width, 0.5 * unit - 1e-6);
            // A star at its full width has only begun its flight, so its distance shows where it
            // came from.
            if (star.box.width > 2 * unit - 1e-6) {
                EXPECT_GE(distance(star.at(), centre), meta.ah - 1) << "a star starts beyond the screen's height";
            }
            // Close to a quarter of its full width, a star is about to arrive.
            if (star.box.width < 0.55 * unit) {
                EXPECT_NEAR(star.alpha, 0.2, 0.03) << "it arrives faint";
            }
        }
        if (const auto mob = mobOf(visit, 5)) {
            widest = std::max(widest, mob->box.width);
        }
    }
    // Each lives 200 ms coming in and a flight of 500 to 1000 ms.
    const double meanLife = (200 + 750) / 10.0;
    // The flight times vary, so the count is an estimate and gets a margin of a tenth.
    EXPECT_NEAR(starTime / meanLife, 200, 20);
    EXPECT_NEAR(narrowestStar, 0.5 * unit, 0.05 * unit) << "a star shrinks to a quarter of its size on its way";
    // The zoom overshoots a little on its way.
    EXPECT_NEAR(widest / (2 * unit), 1.5, 0.05);
}

} // namespace
