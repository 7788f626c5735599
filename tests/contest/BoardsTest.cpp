/*
 * Plays through the boards of the contest map with simulated touches and checks what each action
 * shows, saves, sounds and reports. A test starts a ContestPlay from a JSON record, opens a board
 * by a drag or a button and then advances the simulated time by hand, so each check depends on the
 * milliseconds run before it. Taking events or sounds also removes them, which is why some are
 * taken and dropped just before the action under test. Saved files outlive a restart of the play,
 * and several tests use that to tell what was stored from what was merely shown.
 */
#include "ContestPlay.h"

#include <set>

namespace contest_test {

using namespace platform;
using namespace testing;
using platform::Value;
using shell::script;
using support::json;
using support::Strings;

namespace {

// Counts in the saved record, not on the screen, so the result changes only once the game has
// written its file.
int ownedSkins(const ContestPlay& play) {
    const Value skins = play.record()["skins"];
    return static_cast<int>(std::ranges::count(skins.items(), Value(1)));
}

// Needs a record whose last skin is not owned. Four drags of two skins make eight steps, more than
// a strip of eight has from any start, so it always ends on the last skin.
void openSkinBoard(ContestPlay& play) {
    for (int drags = 0; drags < 4; ++drags) {
        play.scroll(2); // The last one runs into the end of the strip.
    }
    EXPECT_TRUE(play.shows("????"));
    play.press("buy");
    EXPECT_TRUE(play.shows(script("skintext")));
}

} // namespace

TEST(SkinBoard, SellsARandomSkinAndMarksOnlyANewOne) {
    // A few seeds bring both a new skin and one that is won twice.
    const std::string before = R"({"coin": 5000, "skins": [1, 1, 1, 1, 1, 1, 0, 0]})";
    // Holds at most true and false, so a size of two means that both a new skin and a repeated one
    // have come up, and the loop can stop early.
    std::set<bool> outcomes;
    for (std::uint64_t seed = 1; seed < 30 && outcomes.size() < 2; ++seed) {
        ContestPlay play(before, {.seed = seed});
        openSkinBoard(play);
        play.press("yes");
        EXPECT_TRUE(play.shows("0"));
        EXPECT_EQ(play.number("coin"), 0);
        // The record starts with six owned skins: a new one makes seven, a repeated one leaves
        // six.
        const bool isNew = ownedSkins(play) == 7;
        outcomes.insert(isNew);

        // With the 550 ms inside press, the first tap falls 2350 ms after "yes". It must be
        // ignored, since the reveal is still checked 800 ms later.
        play.run(1800ms);
        play.tap({0, 300}); // Too early.
        play.run(800ms);
        EXPECT_EQ(play.shows("new"), isNew);
        EXPECT_TRUE(play.look().picture("Res/Contest/mark.png"));
        // Has to be read while the reveal is up: the tap below removes the picture, and the number
        // is needed afterwards to look up the skin's name.
        const int won = std::stoi(play.look().picture("Res/Contest/skin.png").value().sequence);

        play.tap({0, 300});
        play.run(1100ms);
        EXPECT_FALSE(play.look().picture("Res/Contest/skin.png"));
        EXPECT_FALSE(play.look().picture("Res/Contest/mark.png"));
        EXPECT_TRUE(play.shows(contest::tables().skinNames.at(won)));
        EXPECT_FALSE(play.look().sprite("buy"));
        // A single element is demanded, so the price is reported once, and a repeated skin costs
        // the same 5000 as a new one.
        EXPECT_THAT(play.take("resource"), ElementsAre(AllOf(HasSubstr("Sink"), HasSubstr("5000"))));
    }
    EXPECT_EQ(outcomes.size(), 2U);
}

TEST(SkinBoard, CostsNothingWhenTheRunEndsBeforeTheSkinIsDrawn) {
    ContestPlay play;
    openSkinBoard(play);
    // Uses tapSprite because press would run 550 ms, past the moment at which this run is to end.
    play.tapSprite("yes");
    play.run(400ms);
    // The screen already shows 6000 - 5000, yet the restart below brings back 6000: the price is
    // not saved before the skin is drawn.
    EXPECT_TRUE(play.shows("1000"));

    play.start();
    play.run(100ms);
    EXPECT_TRUE(play.shows("6000"));
    EXPECT_EQ(ownedSkins(play), 1);
}

TEST(OfferBoards, StayUpAfterARefusalAndCloseWithoutAChange) {
    for (const bool isSkin : {true, false}) {
        // One record serves both boards: 4999 is one coin short of a skin's price, and without ads
        // the other board has nothing to offer.
        ContestPlay play(R"({"coin": 4999})", {.hasAds = false});
        if (isSkin) {
            openSkinBoard(play);
        } else {
            play.press("plus");
        }
        // Drops the sounds of opening the board, so that the next check sees the refusal alone.
        play.takeEvents();
        play.press("yes");
        EXPECT_EQ(play.takeSounds(), Strings{"error1"});
        EXPECT_TRUE(play.shows(script(isSkin ? "coinError" : "adsError")));

        play.press(isSkin ? "no" : "close");
        EXPECT_EQ(play.takeSounds(), (Strings{"button1", "board1"}));
        EXPECT_TRUE(play.isDoing());
        EXPECT_EQ(play.number("coin"), 4999);
    }
}

TEST(OfferBoards, AreClosedWithoutTheAnswerGivenLastTime) {
    ContestPlay play;
    play.press("plus");
    play.press("yes");
    play.ad(AdEvent::closed);
    play.run(2100ms);
    // Clears the first round's "show" event, which would otherwise fail the check at the end.
    play.take("ad");

    play.press("plus");
    play.press("close");
    play.run(2100ms);
    EXPECT_THAT(play.take("ad"), Not(Contains(HasSubstr("show"))));
    EXPECT_TRUE(play.isDoing());
}

TEST(AddBoard, LeadsToAVideoThatPaysOnlyWhenWatched) {
    for (const bool isWatched : {true, false}) {
        ContestPlay play;
        play.press("plus");
        EXPECT_TRUE(play.shows("500"));
        play.press("yes");
        EXPECT_THAT(play.take("ad"), Contains(HasSubstr("show")));
        // The reward comes before the close, as two separate events. A close alone must leave the
        // 6000 coins as they are; with the reward they become 6500.
        if (isWatched) {
            play.ad(AdEvent::reward);
        }
        play.ad(AdEvent::closed);
        play.run(2100ms);
        EXPECT_EQ(play.number("coin"), isWatched ? 6500 : 6000);
        EXPECT_TRUE(play.shows(isWatched ? "6500" : "6000"));
        EXPECT_TRUE(play.isDoing());
    }
}

TEST(OptionBoard, StoresAndReportsASliderWhenTheFingerLeavesIt) {
    struct Case {
        std::string name;
        double y;
        double share; ///< Of the track's length.
        double value;
        std::string text;
    };
    // A share of 0.66 on the first slider gives 500 + 0.66 * 1500 = 1490, which snaps to 1500. The
    // shares -1 and 2 lie off the track and must stop at its ends, here 300 and 72.
    const Case cases[]{{"cool", 160, 0.66, 1500, "1.5 sec"},
                       {"stun", 256, -1, 300, "0.3 sec"},
                       {"speed", 352, 2, 72, "Speed"},
                       {"stick", 448, 0.51, 1.2, "Pad size"}};
    ContestPlay play;
    play.press("option");
    const double padWidth = play.look().sprite("dpad").value().box.width;

    for (const auto& [name, y, share, value, text] : cases) {
        SCOPED_TRACE(name);
        // The finger strays onto another slider on its way.
        const Point end{184 + share * 272, y == 160 ? 256.0 : 160.0};
        play.takeEvents();
        play.down({320, y});
        play.move(end);
        EXPECT_TRUE(play.shows(text));
        // While the finger is down the new value is only shown; the file has no entry for it until
        // the finger lifts.
        EXPECT_TRUE(play.saved("optionfile.json")[name].isNull());
        EXPECT_EQ(play.takeSounds(), Strings{"button1"});

        play.up(end);
        EXPECT_EQ(play.saved("optionfile.json")[name].number(), value);
        const Strings reports = play.take("design");
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(json(reports[0])["id"].text(), "option:" + name);
        EXPECT_EQ(json(reports[0])["value"].number(), value);
    }

    // Opened again, in this run and in the next, it shows what was stored, and the pad that faded at its close.
    for (const bool isNextRun : {false, true}) {
        SCOPED_TRACE(isNextRun);
        play.press("close");
        if (isNextRun) {
            play.start();
            play.run(600ms);
        }
        play.press("option");
        EXPECT_THAT(play.look().texts(), IsSupersetOf({"1.5 sec", "0.3 sec"}));
        const auto pad = play.look().sprite("dpad");
        ASSERT_TRUE(pad);
        EXPECT_EQ(pad->alpha, 1);
        // The first width was measured before the slider moved, at a pad size of 1, so the stored
        // 1.2 scales it directly.
        EXPECT_NEAR(pad->box.width, 1.2 * padWidth, 0.01);
    }
    // The pad fades out well before the board has gone.
    play.tapSprite("close");
    play.run(150ms);
    const auto fading = play.look().sprite("dpad");
    EXPECT_TRUE(!fading || fading->alpha < 0.05);
    play.run(400ms);
    EXPECT_FALSE(play.look().sprite("dpad"));
}

TEST(OptionBoard, EachSliderRunsFromItsLeastToItsMostValueInItsOwnSteps) {
    for (const Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        ContestPlay play("{}", {.size = size});
        play.press("option");
        // The unit depends on the screen, so it is read after the play of this size has been set
        // up.
        const double unit = shell::meta().unitSize;
        const struct {
            const char* name;
            int row; ///< From the top.
            double min;
            double max;
            double step;
        } sliders[]{{"cool", 0, 500, 2000, 100},
                    {"stun", 1, 300, 1000, 100},
                    {"speed", 2, unit, 3 * unit, std::floor(unit / 10)},
                    {"stick", 3, 0.5, 1.9, 0.1}};
        const auto at = [](double across, double down) { return contest::metrics().at(across, down); };
        for (const auto& [name, row, min, max, step] : sliders) {
            SCOPED_TRACE(name);
            const double y = at(0, -5 + 3 * row).y;
            // The track ends 4.25 units from the middle, so 5 units to either side is beyond it.
            const Point beforeLeft{at(-5, 0).x, y};
            const Point beyondRight{at(5, 0).x, y};
            const auto stored = [&](Point end) {
                play.down({at(0, 0).x, y});
                play.move(end);
                play.up(end);
                return play.saved("optionfile.json")[name].number();
            };
            EXPECT_EQ(stored(beforeLeft), min);
            EXPECT_EQ(stored(beyondRight), max);

            // A finger swept along the whole track stops the knob once on each value.
            std::set<long> stops;
            play.down({at(0, 0).x, y});
            // Half a pixel per move is finer than the distance between two stops, so none is
            // jumped over.
            for (Point finger = beforeLeft; finger.x <= beyondRight.x; finger.x += 0.5) {
                play.move(finger);
                for (const drive::Seen& knob : play.look().sprites("knob")) {
                    if (std::abs(knob.at().y - y) < 1e-6) {
                        // Rounding to thousandths of a pixel keeps floating-point noise from
                        // counting one stop twice.
                        stops.insert(std::lround(knob.at().x * 1000));
                    }
                }
            }
            play.up(beyondRight);
            // Both ends count, hence the one added: 500 to 2000 in steps of 100 gives 16 stops.
            // Rounding absorbs the error in quotients such as 1.4 / 0.1.
            EXPECT_EQ(std::ssize(stops), std::lround((max - min) / step) + 1);
        }
    }
}

TEST(OptionBoard, SwitchesSoundAndTheConsentThatTheGameAskedFor) {
    ContestPlay play;
    play.press("option");
    play.press("consentOff");
    play.press("soundOn");
    // The sprites are named after the present state, so each press replaces a switch by its
    // opposite.
    EXPECT_TRUE(play.look().sprite("consentOn") && play.look().sprite("soundOff"));
    EXPECT_EQ(play.saved("optionfile.json")["consent"].text(), "consent");
    EXPECT_EQ(play.saved("optionfile.json")["sound"].flag(), false);

    // Replaces the whole file, including the sound setting stored above, so after the restart
    // sound is back on. With this consent value the switch is not offered.
    play.write("optionfile.json", R"({"consent": "authorized"})");
    play.start();
    play.run(600ms);
    play.press("option");
    EXPECT_TRUE(play.look().sprite("soundOn"));
    EXPECT_THAT(play.look().spritesStarting("consent"), IsEmpty());
}

} // namespace contest_test
