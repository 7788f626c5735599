/*
 * Takes a new player through the guide on the title, the stage screen, the shop and the first
 * battle. The record and the status of the screen decide whether the guide runs; if it does, texts
 * go one tap at a time, and an arrow may then wait for a certain button. Guided starts it and read
 * taps through the texts, while progress shows in the statuses told to the screen and in the
 * scene. The guide is shared by the screens, so each one has to start it again before
 * checkTutorial.
 */
#include "stagekit/Services.h"
#include "stagekit/Widgets.h"
#include "support/WidgetBench.h"

#include <gmock/gmock.h>

namespace {

using namespace stagekit;
using Commons::Region;
using Commons::Status;
using Data::Part;
using shell::meta;
using testing::ElementsAre;

// Lies off the buttons. A text goes at a tap here, but an arrow does not.
constexpr platform::Point anywhere{320, 100};

// Gives a record that wears item 1 of each part, so neither the title nor the shop has anything to
// teach. Only the stage number then decides whether the guide runs.
std::string dressedAt(int stage) {
    return R"({"user": {"item": {"hat": 1, "cloak": 1, "broom": 1}}, "game": {"stage": )" + std::to_string(stage) +
           "}}";
}

struct Guided : support::WidgetBench {
    Guided(Region region, Status status, const std::string& record = {}, drive::DeviceTraits traits = {})
        : WidgetBench(record, std::move(traits)) {
        routeTouchesTo(guide());
        // The status has to be set before checkTutorial, which depends on it: at stage 2 the stage
        // screen gets texts after Status::levelUp but none after Status::before.
        screen.status = status;
        guide().startPlay(region, screen);
        guide().checkTutorial();
    }

    /// Taps through the texts, each of which must fit the speech box.
    void read(const support::Strings& keys) {
        for (const std::string& key : keys) {
            // A text takes no tap until it has been up for a while; one after 350 ms is still
            // ignored.
            run(500ms);
            const auto text = look().text(shell::script(key));
            // A failed ASSERT leaves this method only, and the calling case goes on with its next
            // line.
            ASSERT_TRUE(text) << key;
            // Long texts wrap and grow in height, so a translation that is too long for the box
            // fails here.
            EXPECT_LT(text->box.height, 4.5 * meta().uis.score.height) << key;
            tap(anywhere);
        }
    }
};

TEST(Tutorial0, DecidesByRegionAndRecord) {
    struct Case {
        Region region;
        Status before;
        std::string record;
        Status after;
    };
    // With nothing to teach, the shop is told Status::doing and the other regions Status::ready.
    // Two worn parts out of three still bring the tutorial on the title. The stage numbers lie one
    // past the stage that has texts: 2 for the stage screen and the battle, 3 after a level-up.
    const std::vector<Case> cases{
        {Region::home, Status::none, R"({"user": {"item": {"hat": 1, "cloak": 1}}})", Status::tutorial},
        {Region::home, Status::none, dressedAt(1), Status::ready},
        {Region::stage, Status::before, dressedAt(2), Status::ready},
        {Region::stage, Status::levelUp, dressedAt(3), Status::ready},
        {Region::shop, Status::ready, dressedAt(1), Status::doing},
        {Region::game, Status::none, dressedAt(2), Status::ready},
        // Bought but never worn: there would be nothing left to buy.
        {Region::shop, Status::ready, R"({"items": {"hat": [1], "cloak": [1], "broom": [1]}})", Status::doing},
    };
    for (const auto& [region, before, record, after] : cases) {
        const Guided play(region, before, record);
        EXPECT_THAT(play.screen.told, ElementsAre(after)) << record;
    }
}

TEST(Tutorial0, KeepsToTheLanguageThatItStartedIn) {
    Guided play(Region::home, Status::none);
    const std::string intro = shell::script("intro");
    play.run(500ms);
    // The switch comes while the first text is up, so the next one shows whether the guide looks
    // its words up again. ASSERT_NE makes sure that the two languages differ in this text at all.
    shell::profile().changeLang();
    ASSERT_NE(shell::script("intro"), intro);
    play.tap(anywhere);
    play.run(500ms);
    EXPECT_TRUE(play.look().text(intro));

    // The next screen starts it again, in the language taken then.
    guide().startPlay(Region::stage, play.screen);
    guide().checkTutorial();
    play.read({"stage"});
}

TEST(Tutorial0, TitleWaitsForEachTextAndThenForTheRightButton) {
    Guided play(Region::home, Status::none);
    EXPECT_EQ(record().game().adsCount, 10);
    play.run(350ms);
    // This tap comes too early and must be lost, or read would not find "welcome".
    play.tap(anywhere);
    play.read({"welcome", "intro", "potion"});
    // The guide asks the screen for its buttons once, after "potion" and before the text that
    // sends the player to one of them.
    EXPECT_EQ(play.screen.buttonRequests, 1);
    play.read({"gotoStage"});

    const platform::Point button = meta().uis.rightButton.centre();
    // This tap falls on the button before the arrow has landed, so neither the click nor the scene
    // may follow.
    play.tap(button);
    play.run(500ms);
    const support::Strings sounds = play.takeSounds();
    EXPECT_THAT(sounds, testing::Not(testing::Contains("sceneButton1"))) << "a text goes without a click";
    EXPECT_THAT(sounds, testing::Contains("tutorial1")) << "the arrow has landed";
    // Neither a tap elsewhere nor a press that is released off the button counts. Both ends of the
    // touch must be on it.
    play.tap(anywhere);
    play.down(button);
    play.up(anywhere);
    EXPECT_EQ(play.scene(), "Scenes.Shop");
    play.tap(button);
    EXPECT_EQ(play.scene(), "Scenes.Stage");
}

TEST(Tutorial0, StageScreenStopsAtTheShopAndGoesOnAfterTheFirstLevelUp) {
    for (const char* language : {"en", "ko"}) {
        Guided play(Region::stage, Status::before, {}, {.language = language});
        play.read({"stage", "display", "count", "level1", "nextLevel", "gotoShop"});
        play.run(500ms);
        play.tap(meta().uis.leftButton.centre());
        // The first tap answers the arrow. The second must not bring on the texts that are kept
        // for Status::levelUp.
        play.tap(meta().uis.leftButton.centre());
        EXPECT_FALSE(play.look().text(shell::script("levelUp")));
    }

    Guided play(Region::stage, Status::levelUp, dressedAt(2));
    play.read({"levelUp", "luck"});
    EXPECT_THAT(play.screen.told, ElementsAre(Status::tutorial, Status::doing));
}

TEST(Tutorial0, ShopWaitsForTheFirstItemOfEachKind) {
    Guided play(Region::shop, Status::ready, R"({"game": {"coin": 5000}})");
    play.read({"shop", "costume", "funds", "purchase"});
    // Only item 1 of each part counts. Hat 2, cloak 1 and broom 1 leave the status at tutorial2,
    // which is checked before each purchase, and hat 1 at last moves it to tutorial3. The 5000
    // coins pay for all four.
    for (const auto& [part, id] : {std::pair{Part::hat, 2}, {Part::cloak, 1}, {Part::broom, 1}, {Part::hat, 1}}) {
        EXPECT_EQ(play.screen.status, Status::tutorial2);
        record().purchase(part, id);
        guide().checkTutorial();
    }
    EXPECT_EQ(play.screen.status, Status::tutorial3);

    play.read({"ready", "gotoGame"});
    play.run(500ms);
    play.tap(meta().uis.rightButton.centre());
    EXPECT_EQ(play.scene(), "Scenes.Game");
}

TEST(Tutorial0, FirstStageOpensWithItsTextsAndLeavesNothingBehind) {
    for (const char* language : {"en", "ko"}) {
        Guided play(Region::game, Status::none, dressedAt(1), {.language = language});
        play.read({"region", "ice", "bottle", "limit", "freeze", "unfrozen", "option", "start"});
        EXPECT_THAT(play.screen.told, ElementsAre(Status::tutorial, Status::doing));
        // The guide needs time to go. Afterwards neither its figure nor a running animation may be
        // left in the battle.
        play.run(1s);
        EXPECT_FALSE(play.look().sprite("hat"));
        EXPECT_EQ(play.look().animationCount, 0U);
    }
}

} // namespace

namespace {

TEST(Tutorial0, StandsByTheLeftButtonMeasuredInItAndTheStarBarOnEitherScreen) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        Guided play(Region::home, Status::none, {}, {.size = size});
        play.run(1500ms);
        const platform::Box& button = meta().uis.leftButton;
        // The place of the figure is measured in button widths, s, and the speech box in heights
        // of the star bar, u, so the layout follows both on either screen.
        const double s = button.width;
        const double u = meta().uis.score.height;
        const drive::Look look = play.look();

        const drive::Seen hat = look.sprite("hat").value();
        EXPECT_LT(distance(hat.at(), {button.x + s / 2, button.y - s}), 1e-6);
        EXPECT_NEAR(hat.box.width, 1.5 * s, 1e-6);
        const drive::Seen text = look.text(shell::script("welcome")).value();
        const platform::Point boxCentre{button.x + 6 * u + s, button.y - s - 2.5 * u};
        EXPECT_LT(distance(text.at(), boxCentre), 1e-6);
        // Wrapped in whole lines of letters three quarters of u high.
        const double lines = text.box.height / (support::resources().lineHeight({}) * 0.75 * u);
        // Text in letters of another size would give a fraction of a line here.
        EXPECT_NEAR(lines, std::round(lines), 1e-6);
        const drive::Seen cursor = look.picture("Res/UIs/cursor.png").value();
        EXPECT_LT(distance(cursor.at(), boxCentre + platform::Point{4 * u, 1.5 * u}), 1e-6);
        EXPECT_NEAR(cursor.box.width, u, 1e-6);
    }
}

} // namespace

namespace {

TEST(Tutorial0, ArrowStandsOnItsButtonTakesNoTapWhileItAppearsAndThenBounces) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        Guided play(Region::home, Status::none, {}, {.size = size});
        play.read({"welcome", "intro", "potion", "gotoStage"});
        const platform::Box& button = meta().uis.rightButton;
        // Nothing has run since the last tap, so this is the arrow at rest on the middle of the
        // button, the place that the bounce below is measured from.
        const drive::Seen arrow = play.look().sprite("arrow").value();
        EXPECT_NEAR(arrow.box.bottom(), button.y, 1e-6);
        EXPECT_NEAR(arrow.box.x, button.x, 1e-6);
        EXPECT_NEAR(arrow.box.width, 1.125 * meta().uis.leftButton.width, 1e-6);

        // At 300 ms the arrow is still appearing and refuses the tap. The 200 ms further on bring
        // it to 500 ms, from where it bounces and accepts one.
        play.run(300ms);
        play.tap(button.centre());
        EXPECT_EQ(play.scene(), "Scenes.Shop") << "a tap while the arrow comes does nothing";
        play.run(200ms);
        double highest = arrow.box.bottom();
        for (int frame = 0; frame < 60; ++frame) {
            play.run(platform::framePeriod);
            // The highest point is the smallest y. It is sampled once a frame and can miss the
            // exact top, hence the tolerance of half a unit around a quarter of the arrow's
            // height.
            highest = std::min(highest, play.look().sprite("arrow").value().box.bottom());
        }
        EXPECT_NEAR(arrow.box.bottom() - highest, arrow.box.height / 4, 0.5);
        play.tap(button.centre());
        EXPECT_EQ(play.scene(), "Scenes.Stage");
    }
}

} // namespace
