/*
 * Plays the title screen with simulated touches and passing time, then checks the saved option
 * file, the events sent out and what is on show. Most tests build a Play on title(), which opens
 * Scenes.Home without the logo, and hand it a stored or tracking answer that keeps the consent
 * board away. Events pile up in the Play until a take call hands them over, so the order of these
 * calls decides which stretch of play a check covers.
 */
#include "apps/game/Game.h"
#include "shell/Services.h"
#include "support/Play.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace support;
using testing::Contains;
using testing::IsEmpty;

// Must lie clear of the title's buttons: a tap here is what starts the game once the title accepts
// it.
constexpr Point freeGround{320, 600};
// "not" is the refusal that the no button stores. It counts as an answer, so the board stays away.
const Files answered{{"optionfile.json", R"({"sound": true, "controller": false, "lang": 1, "consent": "not"})"}};

/// The game from its title on.
shell::Program title() {
    return programOf([] {
        shell::initDataManager();
        apps::addHomeScene();
        apps::addMapScene();
        gotoScene("Scenes.Home");
    });
}

Value storedConsent(const Play& play) {
    return play.saved("optionfile.json")["consent"];
}

/// The consent flag of each request for an ad.
std::vector<Value> consentOfAdLoads(Play& play) {
    // takeEvents hands over all that is pending, not just ads, so a later takeSounds reports only
    // what is heard after this call.
    std::vector<Value> flags;
    for (const drive::Event& event : play.takeEvents()) {
        if (event.type == "ad" && event.text("action") == "load") {
            flags.push_back(event.fields["consent"]);
        }
    }
    return flags;
}

TEST(Consent, NothingIsStoredAndNoAdIsAskedForUntilTheBoardIsAnswered) {
    struct Case {
        std::string platformName, tracking, button, stored;
    };
    // Tracking counts on iOS alone: Android and Linux show the board even with "authorized". On
    // iOS it appears when the tracking answer is unavailable or unknown to the game.
    for (const auto& [platformName, tracking, button, stored] : {
             Case{"android", "authorized", "yes", "consent"},
             Case{"linux", "authorized", "no", "not"},
             Case{"ios", "unavailable", "no", "not"},
             Case{"ios", "something new", "yes", "consent"},
         }) {
        SCOPED_TRACE(platformName + " " + tracking);
        Play play(title(), {.platformName = platformName, .tracking = tracking});
        play.runToSprite(button);
        play.tapSprite(button); // Too early: the board is still appearing.
        play.run(2000ms);
        // While the board is up, a tap beside it must neither answer it nor start the game.
        play.tap(freeGround);
        EXPECT_EQ(storedConsent(play), Value());
        EXPECT_THAT(play.take("ad"), IsEmpty());
        EXPECT_FALSE(play.look().sprite("review"));
        EXPECT_FALSE(play.look().text("TOUCH TO START"));

        play.tapSprite(button);
        EXPECT_EQ(storedConsent(play), Value(stored));
        play.run(450ms);
        // Two ads are requested after the answer, both with the same flag: yes gives {true, true},
        // no gives {false, false}.
        EXPECT_EQ(consentOfAdLoads(play), std::vector<Value>(2, button == "yes"));
        play.tap(freeGround);
        play.run(100ms);
        // A tap this soon does not start the game, as a start would add clear1 to the sounds.
        EXPECT_EQ(play.takeSounds(), Strings{"home1"});
        EXPECT_EQ(play.scene(), "Scenes.Home");
    }
}

TEST(Consent, OnlyAnAuthorizedTrackingPromptGivesPersonalisedAds) {
    for (const std::string answer : {"authorized", "restricted", "denied", "notDetermined"}) {
        SCOPED_TRACE(answer);
        const bool isGiven = answer == "authorized";
        Play play(title(), {.platformName = "ios", .tracking = answer});
        play.run(200ms);
        EXPECT_EQ(storedConsent(play), Value(isGiven ? "authorized" : "denied"));
        EXPECT_EQ(consentOfAdLoads(play), std::vector<Value>(2, isGiven));
        EXPECT_FALSE(play.look().sprite("yes"));
        EXPECT_TRUE(play.look().sprite("review"));

        play.start();
        play.run(200ms);
        // consentOfAdLoads has already taken the first start's events, so this speaks for the
        // second start: the stored answer spares the player a new prompt.
        EXPECT_THAT(play.take("tracking"), IsEmpty());
    }
}

TEST(Consent, IsAskedAfterTheLogoOnEveryStartUntilItIsAnswered) {
    Play play("game");
    play.runToSprite("no");
    play.start();
    play.runToSprite("no");
    // The board ignores taps while it is appearing, so the answer has to wait.
    play.run(600ms);
    play.tapSprite("no");
    play.start();
    play.runToSprite("review");
    EXPECT_FALSE(play.look().sprite("no"));
}

TEST(Title, ShowsThePlayersLanguageAndInvitesAfterAWait) {
    Play play(title(), {.platformName = "ios", .language = "ko", .tracking = "denied"});
    play.run(1400ms);
    EXPECT_EQ(play.runToSprite("KO", 0ms).box, (Box{320, 256, 768, 384}));
    const auto invitation = [&] { return play.look().text("TOUCH TO START"); };
    const auto alpha = [&] { return invitation() ? invitation()->alpha : 0; };
    EXPECT_FALSE(invitation());
    play.run(300ms);
    ASSERT_TRUE(invitation());
    EXPECT_EQ(invitation()->at(), (Point{320, 512}));

    // It fades out and back once every two seconds.
    play.run(800ms);
    // This is 2500 ms after the start, with the text at its faintest; half a period later, at 3500
    // ms, it is full again.
    EXPECT_LT(alpha(), 0.05);
    play.run(1000ms);
    EXPECT_GT(alpha(), 0.95);
}

TEST(Title, StandsWhereTheSizingRulesSayOnBothScreens) {
    std::vector<double> textHeights; ///< In unit sizes.
    for (const Size size : {Size{1136, 640}, Size{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Play play(title(), {.size = size}, answered);
        play.run(1700ms);
        const Data::MetaManager& m = shell::meta();
        const Box picture = play.runToSprite("EN", 0ms).box;
        EXPECT_EQ(picture.centre(), (Point{m.x0, m.y0 - 2 * m.tileSize}));
        EXPECT_DOUBLE_EQ(picture.height, 12 * m.tileSize);
        const drive::Seen invitation = play.look().text("TOUCH TO START").value();
        EXPECT_EQ(invitation.at(), (Point{m.x0, m.y0 + 0.3 * m.ah}));
        // Dividing by the unit makes the two screens comparable: a text twice as high on a unit
        // twice as large gives the same number.
        textHeights.push_back(invitation.box.height / m.unitSize);
        EXPECT_EQ(play.runToSprite("soundOn", 0ms).box, Box(m.uis.sound));
        EXPECT_EQ(play.runToSprite("review", 0ms).box, Box(m.uis.review));
    }
    EXPECT_NEAR(textHeights.at(0), textHeights.at(1), 0.01) << "the invitation is sized by the unit";
}

TEST(Title, TheSoundToggleIsSavedAndClicksOnlyWhenSwitchedOn) {
    Play play(title(), {}, answered);
    play.run(600ms);
    play.takeEvents();
    const drive::Seen on = play.runToSprite("soundOn", 0ms);
    EXPECT_EQ(play.runToSprite("review", 0ms).at(), (on.at() - Point{1.5 * on.box.width, 0}));
    // Both readings cover the box of the first look, so a difference comes from what is drawn
    // inside it.
    const long lightOn = play.light(on.box);
    play.tapSprite("soundOn");
    EXPECT_EQ(play.saved("optionfile.json")["sound"], Value(false));
    EXPECT_THAT(play.takeSounds(), IsEmpty());
    EXPECT_NE(play.light(on.box), lightOn) << "both looks are one picture";
    play.tapSprite("soundOff");
    EXPECT_EQ(play.takeSounds(), Strings{"button1"});
}

TEST(Title, APressCountsOnlyWhenItStaysOnItsTarget) {
    Play play(title(), {}, answered);
    const Point review = play.runToSprite("review").at();
    // Each press ends exactly where it began, so its end points alone would pass for a tap. The
    // first slides over the review button and back, the second leaves the button and returns;
    // neither may open the popup or start the game.
    for (const auto& [from, over] : {std::pair{freeGround, review}, std::pair{review, freeGround}}) {
        play.down(from);
        play.move(over);
        play.move(from);
        play.up(from);
    }
    play.run(100ms);
    EXPECT_THAT(play.take("popup"), IsEmpty());
    play.tap(review);
    EXPECT_EQ(play.take("popup").size(), 1U);
    EXPECT_EQ(play.scene(), "Scenes.Home");
}

TEST(Title, LeavesNothingOverTheHubAndSendsTheQueuedCoinsOnReturn) {
    Play play(title(), {}, answered);
    play.run(2000ms); // Until "TOUCH TO START" is half faded.
    play.tap(freeGround);
    EXPECT_THAT(play.takeSounds(), Contains("clear1"));
    play.runToScene("Scenes.Map");
    play.run(1000ms);
    const drive::Look hub = play.look();
    EXPECT_FALSE(hub.sprite("EN") || hub.sprite("review") || hub.sprite("soundOn") || hub.text("TOUCH TO START"));
    // Objects come in drawing order, so what follows the stall lies above it. A rectangle as large
    // as the frame found there would be the title's backdrop.
    const auto stall =
        std::ranges::find_if(hub.objects, [](const drive::Seen& seen) { return seen.file == "Res/UIs/stall.png"; });
    ASSERT_NE(stall, hub.objects.end());
    EXPECT_FALSE(std::any_of(std::next(stall), hub.objects.end(), [](const drive::Seen& seen) {
        return seen.kind == "rect" && seen.box == Box(shell::meta().pos.frame);
    })) << "the title's backdrop stays over the hub";

    play.dispatch([] {
        shell::user().addCoin(-200, "item", "item1");
        gotoScene("Scenes.Home");
    });
    play.runToSprite("review");
    EXPECT_EQ(play.take("resource").size(), 1U);
    // The title comes back whole, and invites again after its wait.
    play.run(1700ms);
    const drive::Look again = play.look();
    EXPECT_TRUE(again.sprite("EN") && again.sprite("soundOn") && again.text("TOUCH TO START"));
    play.tap(freeGround);
    play.runToScene("Scenes.Map");
}

} // namespace
