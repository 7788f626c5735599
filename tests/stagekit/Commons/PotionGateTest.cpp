/*
 * Drives the board that stands between a player without a potion and the next battle, using taps
 * and video events, and then the counter that shows how long the next potion takes. Many cases
 * start from Gate, which leaves the board open and ready for input, so that the sounds a case
 * takes come from its own touches. Outcomes are read from the statuses told to the screen, the
 * scenes shown, and the sounds and pictures. The waits are part of the cases, because the board
 * refuses presses until it has slid in.
 */
#include "stagekit/Services.h"
#include "stagekit/Widgets.h"
#include "support/WidgetBench.h"

#include <gmock/gmock.h>

namespace {

using namespace stagekit;
using Commons::Status;
using platform::AdEvent;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

// Both rows lie below the middle of the frame, by 0.15 and 0.3 of its height. With a frame 640
// high centred at y 320 that gives 320 + 96 = 416 and 320 + 192 = 512.
constexpr Point yes{320, 416};
constexpr Point no{320, 512};

/// A player without a potion who has pressed Play.
struct Gate : support::WidgetBench {
    // The stars go into the record as text, so 99 gives "game": {"star": 99}. They decide where a
    // player goes who comes away without a reward.
    explicit Gate(int stars = 0, drive::DeviceTraits traits = {})
        : WidgetBench(R"({"potion": {"count": 0}, "game": {"star": )" + std::to_string(stars) + "}}",
                      std::move(traits)) {
        // The board needs its screen before playGame, since that call tells it Status::potion. The
        // 500 ms cover the slide. takeEvents drops the opening sounds but leaves screen.told
        // alone, which is why the lists expected below begin with Status::potion.
        potionBoard().startPlay(screen);
        routeTouchesTo(potionBoard());
        potionBoard().playGame();
        run(500ms);
        takeEvents();
    }
};

TEST(PotionGate, WithAPotionTheBattleOpensAndNothingIsSpentYet) {
    support::WidgetBench play;
    potionBoard().startPlay(play.screen);
    play.dispatch([] { potionBoard().playGame(); });
    EXPECT_THAT(play.screen.told, ElementsAre(Status::change));
    EXPECT_EQ(play.scene(), "Scenes.Game");
    // Five is the full stock. The potion is spent by startGame on the record, not by the board
    // that lets the player through.
    EXPECT_EQ(record().getTimerEnabledCount(), 5);
}

TEST(PotionGate, EveryEndOfTheVideoOpensOneScene) {
    struct Case {
        std::vector<AdEvent> events;
        int stars;
        const char* scene;
    };
    // A reward counts once the video ends, whether by closed or by failed. Without one the player
    // goes home, or to the stage screen when the stars are full, as 99 are at the first stage. In
    // the last case failed has already ended the video, so the reward and the closing that follow
    // must change nothing.
    const std::vector<Case> cases{
        {{AdEvent::reward, AdEvent::closed}, 0, "Scenes.Game"},
        {{AdEvent::reward, AdEvent::failed}, 0, "Scenes.Game"},
        {{AdEvent::closed}, 0, "Scenes.Home"},
        {{AdEvent::failed}, 0, "Scenes.Home"},
        {{AdEvent::closed}, 99, "Scenes.Stage"},
        {{AdEvent::failed, AdEvent::reward, AdEvent::closed}, 0, "Scenes.Home"},
    };
    for (const auto& [events, stars, scene] : cases) {
        Gate play(stars);
        play.tap(yes);
        play.run(1s);
        // The choice alone moves nobody: the scene stays until the video reports its end.
        EXPECT_EQ(play.scene(), "Scenes.Shop");
        play.takeShownScenes();
        for (const AdEvent event : events) {
            play.ad(event);
            play.run(1s);
        }
        // The whole list is compared, so a second scene opened by a late event fails the case as
        // surely as a wrong one.
        EXPECT_THAT(play.takeShownScenes(), ElementsAre(scene));
        EXPECT_TRUE(adsManager().isLoaded(platform::AdKind::rewardedVideo));
    }
}

TEST(PotionGate, AVideoPaysForOneBattleAndNotForTheNextOneClosedEarly) {
    Gate play;
    play.takeShownScenes();
    play.tap(yes);
    play.run(1s);
    play.ad(AdEvent::reward);
    play.ad(AdEvent::closed);
    play.run(1s);
    EXPECT_THAT(play.takeShownScenes(), ElementsAre("Scenes.Game"));
    // That battle ends without an interstitial, since the video has put the countdown back.
    play.dispatch([] { adsManager().setStatus(Data::AdsManager0::Status::endGame); });
    play.run(1s);
    EXPECT_THAT(play.takeShownScenes(), ElementsAre("Scenes.Home"));

    // The count in the record is still 0, so this opens the board a second time. The video now
    // closes without a reward, and one remembered from the first round would wrongly lead to the
    // battle.
    play.dispatch([] { potionBoard().playGame(); });
    play.run(500ms);
    play.tap(yes);
    play.run(1s);
    play.ad(AdEvent::closed);
    play.run(1s);
    EXPECT_THAT(play.takeShownScenes(), ElementsAre("Scenes.Home"));
}

TEST(PotionGate, VideoClosedEarlyOnTheTitleShowsTheTitleAnew) {
    // All three parts are worn because a player who lacks one gets the tutorial on the title, and
    // the tap on Play would not open the board.
    const char* dressed = R"({"potion": {"count": 0}, "user": {"item": {"hat": 1, "cloak": 1, "broom": 1}}})";
    support::Play play("stages", {}, {{support::WidgetBench::recordFile, dressed}});
    play.runToScene("Scenes.Home");
    // The second round shows that the title answers again after the first video was closed. Its
    // opening wait of 2 s also covers the return to the title.
    for (int round = 0; round < 2; ++round) {
        play.run(2s);
        play.tap({320, 300});
        play.run(600ms);
        ASSERT_TRUE(play.look().picture("Res/UIs/jar.png"));
        play.tap(yes);
        play.run(1s);
        play.ad(AdEvent::closed);
    }
}

TEST(PotionGate, AcceptedChoiceEndsTheInput) {
    for (const Point first : {yes, no}) {
        Gate play;
        play.tap(first);
        // Takes the sounds of the accepted tap, so that the check for silence covers just the
        // touches after it.
        play.takeEvents();

        play.down(yes);
        play.touch(platform::TouchPhase::canceled, yes);
        for (const Point later : {yes, yes, no, no}) {
            play.tap(later);
        }
        play.run(1s);
        EXPECT_THAT(play.takeSounds(), IsEmpty());
        // Refusing tells the screen Status::doing, which hands the play back to it. Accepting
        // tells it nothing more at this point, as the video comes next.
        EXPECT_EQ(play.screen.told,
                  first == no ? (std::vector{Status::potion, Status::doing}) : std::vector{Status::potion});
    }
}

TEST(PotionGate, APressedRowLowersItsLabel) {
    Gate play;
    const auto label = [&] { return play.look().text(shell::script("potionYes")).value().box.y; };
    const double raised = label();
    play.down(yes);
    // y grows downwards, so a lowered label has the larger value. Dividing by the width of the row
    // makes the shift a share that holds on any screen size.
    EXPECT_NEAR((label() - raised) / play.look().sprite("yes").value().box.width, 0.024, 1e-9);
}

TEST(PotionGate, BoardStaysOpenAfterAMissAndWithoutAVideo) {
    Gate play(0, {.hasAds = false});
    // Pressing one row and releasing on the other chooses neither. It gives "warning1" and leaves
    // the board open, so the tap that follows is still heard.
    play.down(yes);
    play.up(no);
    play.tap(yes);
    EXPECT_THAT(play.takeSounds(), ElementsAre("warning1", "sceneButton1", "error1"));
    EXPECT_TRUE(play.look().text(shell::script("rewardError")));

    // The failed attempt to get a video must not end the input, or the player could no longer
    // refuse.
    play.tap(no);
    play.run(500ms);
    EXPECT_THAT(play.screen.told, ElementsAre(Status::potion, Status::doing));
    EXPECT_EQ(play.scene(), "Scenes.Shop");
}

TEST(PotionGate, TitleIsInThePlayersLanguage) {
    for (const auto& [language, shown, hidden] : {std::tuple{"en", "EN", "KO"}, {"ko", "KO", "EN"}}) {
        const Gate play(0, {.language = language});
        const std::string title = "Res/Titles/potionTitle";
        EXPECT_TRUE(play.look().picture(title + shown + ".png")) << language;
        EXPECT_FALSE(play.look().picture(title + hidden + ".png")) << language;
    }
}

TEST(PotionGate, CounterShowsTheTimeUntilThereIsAPotion) {
    support::WidgetBench play(R"({"potion": {"count": 0}})");
    potionCounter().startPlay(Commons::Region::home);
    // A potion takes 300 s. After 61 s there are 239 s left, shown as 03:59, and 240 s more make
    // 301 s, just past the refill.
    play.run(61s, 100ms);
    EXPECT_THAT(play.look().texts(), ElementsAre("03:59"));
    play.run(240s, 1s);
    EXPECT_THAT(play.look().texts(), ElementsAre("X 1"));

    potionCounter().startPlay(Commons::Region::game);
    play.run(2s);
    EXPECT_THAT(play.look().texts(), IsEmpty());
}

TEST(AdsManager0, InterstitialShowsOnlyWhenDueAndLoaded) {
    // The interstitial is due at a count of 0. The second case is loaded but not due, the third
    // due but not loaded.
    for (const auto& [adsCount, hasAds, isShown] : {std::tuple{0, true, true}, {1, true, false}, {0, false, false}}) {
        support::WidgetBench play({}, {.hasAds = hasAds});
        record().resetAdsCount(adsCount);
        play.dispatch([] { adsManager().setStatus(Data::AdsManager0::Status::endGame); });
        EXPECT_EQ(play.take("design").size(), isShown ? 1U : 0U);
        // Showing one puts the count back to 4 or more. When none is shown it stays below that,
        // here at 0 or 1.
        EXPECT_EQ(record().game().adsCount >= 4, isShown);
        EXPECT_EQ(play.scene(), isShown ? "Scenes.Shop" : "Scenes.Home");

        // With an interstitial up, its failure must still lead home. Without one the player is
        // there already, and the stray event must not move him.
        play.ad(AdEvent::failed);
        EXPECT_EQ(play.scene(), "Scenes.Home");
    }
}

} // namespace

namespace {

TEST(PotionGate, BoardIsMeasuredInNavigationButtonsOnEitherScreen) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        support::WidgetBench play(R"({"potion": {"count": 0}})", {.size = size});
        const platform::Box& frame = shell::meta().pos.frame;
        const double s = shell::meta().uis.leftButton.width;
        potionBoard().startPlay(play.screen);
        play.routeTouchesTo(potionBoard());
        potionBoard().playGame();
        // Half of the 500 ms slide is over, so half a frame height remains to the centre. The x
        // and y of a box are its middle, not a corner.
        play.run(250ms);
        EXPECT_NEAR(play.look().picture("Res/UIs/jar.png").value().box.y, frame.y + frame.height / 2, 1)
            << "it rises from a screen's height below, at an even pace";
        play.run(300ms);

        const drive::Look look = play.look();
        const drive::Seen jar = look.picture("Res/UIs/jar.png").value();
        EXPECT_LT(distance(jar.at(), frame.centre()), 1e-6);
        EXPECT_NEAR(jar.box.width, s, 1e-6);
        const drive::Seen title = look.picture("Res/Titles/potionTitleEN.png").value();
        EXPECT_LT(distance(title.at(), {frame.x, frame.y - 0.2 * frame.height}), 1e-6);
        EXPECT_NEAR(title.box.width, 6 * s, 1e-6);
        for (const auto& [name, down] : {std::pair{"yes", 0.15}, {"no", 0.3}}) {
            EXPECT_NEAR(look.sprite(name).value().box.width, 1.5 * s, 1e-6) << name;
        }

        // The rows' hit boxes are 1.5 by 0.5 buttons, about their middles.
        const platform::Point yesMiddle{frame.x, frame.y + 0.15 * frame.height};
        // Offsets are given in button widths from the middle of the row. Earlier events are
        // dropped first, so the result holds the sounds of this one press.
        const auto pressAt = [&](platform::Point offset) {
            play.takeEvents();
            play.down(yesMiddle + offset * s);
            play.up(yesMiddle + offset * s);
            return play.takeSounds();
        };
        // Half of 1.5 by 0.5 is 0.75 by 0.25, so these points miss by 0.01 and the one below hits
        // by as much. The hit has to come last, because an accepted choice ends the input.
        for (const platform::Point outside : {platform::Point{0, 0.26}, {0, -0.26}, {0.76, 0}}) {
            EXPECT_THAT(pressAt(outside), ElementsAre("warning1")) << outside;
        }
        EXPECT_THAT(pressAt({0.74, 0.24}), ElementsAre("sceneButton1"));
    }
}

TEST(PotionGate, CounterLettersAreFourFifthsOfItsBox) {
    for (const platform::Size size : support::bothScreens) {
        support::WidgetBench play({}, {.size = size});
        potionCounter().startPlay(Commons::Region::home);
        const drive::Seen count = play.look().text("X 5").value();
        // The height of a single line divided by the line height at size one gives the size of the
        // letters.
        EXPECT_NEAR(count.box.height / support::resources().lineHeight({}), 0.8 * shell::meta().uis.potion.height, 0.01)
            << size.width;
    }
}

/// Input opens only once the board has slid in, at every showing.
TEST(PotionGate, EveryShowingTakesNoPressWhileItSlidesIn) {
    Gate play;
    play.tap(no);
    play.run(500ms);
    // Gate made the first showing and the tap on no ended it, so the count goes on from two. The
    // early tap comes 100 ms into the slide.
    for (int showing = 2; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        play.dispatch([] { potionBoard().playGame(); });
        play.run(100ms);
        play.takeEvents();
        play.tap(no);
        EXPECT_THAT(play.takeSounds(), ElementsAre("warning1"));
        play.run(500ms);
        play.tap(no);
        play.run(500ms);
    }
    EXPECT_THAT(play.screen.told, ElementsAre(Status::potion, Status::doing, Status::potion, Status::doing,
                                              Status::potion, Status::doing));
}

/// A second showing starts with nothing pressed, whatever the first was left with.
TEST(PotionGate, OpensAgainWithNeitherRowPressed) {
    Gate play;
    // The press is never released: endPlay closes the board with the row still down. The board
    // keeps its screen, so playGame works without another startPlay.
    play.down(yes);
    potionBoard().endPlay();
    potionBoard().playGame();
    play.run(500ms);
    for (const char* name : {"yes", "no"}) {
        EXPECT_EQ(play.look().sprite(name).value().frame, play.look().sprite("no").value().frame) << name;
    }
    play.tap(no);
    play.run(500ms);
    // Status::potion comes twice in a row because the first showing ended without a choice.
    EXPECT_THAT(play.screen.told, ElementsAre(Status::potion, Status::potion, Status::doing));
}

} // namespace
