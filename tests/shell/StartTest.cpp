/*
 * Runs the game on a simulated clock from the logo to the home scene, and checks what the start
 * leaves in the registry, in the saved files and on the screen. The layout test builds its layouts
 * directly from screen sizes and needs no running game. The SceneShell tests register a probe
 * scene whose manager writes down the calls it gets, so that one string shows their order. Scene
 * changes go through dispatch(), and run() then lets the time pass in which they happen.
 */
#include "Fixture.h"
#include "shell/Scenes/SceneShell.h"

namespace {

using namespace platform;
using namespace shell;
using support::json;
using support::Strings;

TEST(Start, TheLogoFillsTheRegistryAndWritesTheFirstStartFilesAtFiveSeconds) {
    support::Play play("game");
    // At 1500 ms the logo is half faded in. The next run ends at 1500 + 3480 = 4980 ms, where
    // nothing may be registered yet; one more frame has to do the whole start.
    play.run(1500ms);
    EXPECT_NEAR(play.look().picture("Res/Logo/logo.png")->alpha, 0.5, 1e-6);
    play.run(3480ms);
    EXPECT_EQ(registry().keys(), Strings());

    play.run(framePeriod);
    EXPECT_EQ(play.scene(), "Scenes.Home");
    EXPECT_FALSE(play.look().picture("Res/Logo/logo.png"));
    EXPECT_EQ(registry().keys(), (Strings{"metaManager", "spriteManager", "propertyManager", "userManager", "cover",
                                          "soundManager", "gameAnalytics", "adsManager"}));

    EXPECT_EQ(play.saved("optionfile.json"), json(R"({"sound":true,"controller":false,"lang":1})"));
    EXPECT_EQ(play.saved("gamefile.json"), json(R"({"coin":1000,"level":1,"fruit":4,"item1":1,"item2":1,"item3":1,
        "tutorial":1,"adsCount":7,"gameCount":0,"star":0,"score":0,"rate":{"count":6,"status":"yet"}})"));
    // Four kinds are open with a stock of 0, in step with "fruit":4 above, and the other 27 hold
    // -1 for locked.
    Value::Array fruits(4, 0);
    fruits.resize(31, -1);
    EXPECT_EQ(play.saved("fruitfile.json"), Value(fruits));
    EXPECT_EQ(play.saved("missionfile.json").items().at(0)["count"], Value(0));
    EXPECT_EQ(play.saved("versionfile.json"), json(R"(["1.0.0"])"));
    EXPECT_EQ(play.saved("sendfile.json"), json("[]"));
}

TEST(Start, TheLogoIsHalvedOnNarrowScreensAndFlashesBeforeItFades) {
    // Each call starts a game of its own, so the two sizes can't influence each other.
    const auto logoWidth = [](Size screen) {
        support::Play play("game", {.size = screen});
        play.run(2600ms);
        return play.look().picture("Res/Logo/logo.png").value().box.width;
    };
    EXPECT_NEAR(2 * logoWidth({1120, 640}), logoWidth({1136, 640}), 1);

    support::Play play("game");
    // run() takes a duration, so the time already played is subtracted. The moments asked for must
    // therefore ascend.
    const auto lightAt = [&](Millis time) {
        play.run(time - play.time());
        return play.light();
    };
    const long shown = lightAt(2600ms);
    EXPECT_EQ(lightAt(3400ms), shown);
    EXPECT_GT(lightAt(3600ms), shown);
}

TEST(Start, TheLayoutIsPhoneFromASafeWidthOf1136) {
    using Data::MetaManager;
    // With tileSize 32 the row height is 64 and the gap 16. The left edge is 320 - 1136 / 2 =
    // -248, so level's centre is at -248 + 16 + 0.75 * 64 = -184.
    const MetaManager phone(Screen::fromPixels({1136, 640}, {1136, 640}));
    EXPECT_EQ(phone.mode, MetaManager::Mode::phone);
    EXPECT_EQ(phone.uis.level, (Box{-184, 48, 96, 64}));
    EXPECT_EQ(phone.uis.coin, (Box{8, 48, 256, 64}));
    EXPECT_EQ(phone.uis.playButton, (Box{798, 550, 72, 72}));

    // Scaled to a height of 640, the whole screen is about 1137.8 wide but its safe part only
    // 1135.4. The safe width decides, so this is a pad.
    const MetaManager notched(Screen::fromPixels({1920, 1080}, {1916, 1080}));
    EXPECT_EQ(notched.mode, MetaManager::Mode::pad);

    // 1280x1024 becomes 800x640 units, with the right edge at 720. The row height is 48, which
    // puts pause at 720 - 48 = 672.
    MetaManager pad(Screen::fromPixels({1280, 1024}, {1280, 1024}));
    EXPECT_EQ(pad.pos.top, 80);
    EXPECT_EQ(pad.uis.pause, (Box{672, 36, 48, 48}));
    pad.initStages();
    pad.initShops();
    EXPECT_EQ(pad.shops->items[0], (Box{-5, 202, 54, 54}));
}

// Adds one word per call to a string that the test owns, so the string must outlive the scene that
// holds this manager.
class Recorder final : public SceneManager {
public:
    explicit Recorder(std::string& notes) : notes(notes) {}

    void startPlay() override { notes += "start "; }
    void readyPlay() override { notes += "ready "; }
    void hidePlay() override { notes += "hide "; }
    void endPlay() override { notes += "end "; }
    void updateFrame() override { notes += "frame "; }
    void systemEvent() override { notes += "system "; }

private:
    std::string& notes;
};

TEST(SceneShell, GivesFramesOnlyWhileReadyAndSystemEventsOnlyOnAndroid) {
    for (const std::string platformName : {"android", "ios"}) {
        // Declared before play, and so destroyed after it: the recorder inside the game keeps a
        // reference to this string.
        std::string notes;
        support::Play play("game", {.platformName = platformName});
        addScene("probe",
                 std::make_unique<Scenes::SceneShell>([&](Group) { return std::make_unique<Recorder>(notes); }));
        play.dispatch([] { gotoScene("probe", Effect::crossFade, 200ms); });
        play.run(300ms, 100ms);
        play.dispatch([] { gotoScene("Scenes.Logo", Effect::fade, 400ms); });
        play.run(500ms, 100ms);
        // The probe scene has ended by now, and on Android its manager still gets the event:
        // "system" comes after "end".
        play.system();
        EXPECT_EQ(notes,
                  std::string("start ready frame frame hide end ") + (platformName == "android" ? "system " : ""));
    }
}

TEST(SceneShell, MakesItsManagerOnceAndRunsEveryPhaseAgainOnEachVisit) {
    std::string notes;
    int made = 0;
    support::Play play("game");
    addScene("probe", std::make_unique<Scenes::SceneShell>([&](Group) {
                 ++made;
                 return std::make_unique<Recorder>(notes);
             }));
    for (int visit = 1; visit <= 2; ++visit) {
        play.dispatch([] { gotoScene("probe", Effect::fade, 200ms); });
        play.run(300ms, 100ms);
        play.dispatch([] { gotoScene("Scenes.Logo"); });
        play.run(300ms, 100ms);
    }
    EXPECT_EQ(made, 1);
    // The second visit begins with "start" again although the factory ran once, so a manager has
    // to set itself up anew in startPlay().
    EXPECT_EQ(notes, "start ready frame frame hide end start ready frame frame hide end ");
}

TEST(SceneShell, AnUnhandledErrorGoesToAnalyticsOnlyFromTheFirstBattleOn) {
    support::Play play("game", {}, {{"optionfile.json", R"({"consent":"not"})"}});
    const auto reportsOfAnError = [&] {
        // The error must arrive as a fault in both calls. Taking the faults here empties the list,
        // so the second call sees its own error alone.
        play.dispatch([] { throw std::runtime_error("broken"); });
        EXPECT_EQ(play.takeFaults(), Strings{"broken"});
        return play.take("report");
    };
    play.runToScene("Scenes.Home");
    EXPECT_EQ(reportsOfAnError(), Strings());

    // The battle scene is left again before the second error, so having been there once is enough.
    // The message then carries the game's version in front.
    play.dispatch([] { gotoScene("Scenes.Game"); });
    play.dispatch([] { gotoScene("Scenes.Home"); });
    EXPECT_EQ(reportsOfAnError(), Strings{R"({"severity":"Critical","message":"1.0.0:broken"})"});
}

} // namespace
