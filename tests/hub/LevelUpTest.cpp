/*
 * Follows a level-up from the sale, purchase or visit that completes the missions to the moment
 * the hub takes input again, and then checks that the pause keys cannot disturb the hub. Times are
 * counted from the act that set the sequence off, so each test notes the clock just before or
 * after it. What is drawn, the sounds, the saved files and user() are compared separately, because
 * they change at different moments: the level is saved at once, the new kind only when it opens.
 */
#include "HubPlay.h"
#include "shell/Services.h"

namespace hub_test {

using namespace platform;
using namespace shell;
using support::Strings;
using Kinds = std::vector<int>;

namespace {

// Asked of the game's own table, so the tests notice if the level that opens a kind changes.
int levelThatOpens(int kind) {
    return properties().getProperty(kind, &Data::FruitRow::open);
}

/// The pictures of the missions on the panel, from the top. The strip's pictures in that column are of other sizes.
Strings missionIcons(const HubPlay& hub) {
    const double icon = std::ceil(2 * meta().unitSize);
    // The column is a fifth of the safe width wide and 300 high, about the middle of the screen.
    const Box column{meta().pos.screen.left() + 0.1 * meta().sw, meta().y0, 0.2 * meta().sw, 300};
    Strings icons;
    for (const drive::Seen& seen : hub.look().objects) {
        // Icons on the panel have this exact width, unlike the strip's pictures that pass through
        // the same column.
        if (seen.kind == "sprite" && column.contains(seen.at()) && std::abs(seen.box.width - icon) < 1e-6) {
            icons.push_back(seen.sequence);
        }
    }
    return icons;
}

} // namespace

TEST(LevelUp, ASaleCompletesTheLevelAndTheSequenceRunsToTime) {
    // Level 2 asks for one sale of the first kind, and level 3 has two missions.
    HubPlay hub({.level = 2, .stock = 3});
    hub.enter();
    // Taken before the sale, so its own sounds are heard at 0.
    const Millis start = hub.time();
    hub.sell(1);
    EXPECT_EQ(hub.game("level"), 3);
    EXPECT_TRUE(hub.shows("CLEAR"));

    // A second sale during the sequence is refused: of three fruits two remain, not one.
    hub.sell(1);
    EXPECT_EQ(user().getFruit(1), 2);
    hub.run(4s);
    EXPECT_EQ(hub.look().sprite("levelup")->at(), meta().centre());
    // Now 9.9 s have passed and the strip is still held; 300 ms later it is free, so the sequence
    // lasts about 10 s.
    hub.run(5900ms);
    EXPECT_FALSE(hub.isDoing());
    hub.run(300ms);
    EXPECT_TRUE(hub.isDoing());

    std::vector<std::pair<std::string, long>> heard;
    for (const drive::Event& event : hub.takeEvents()) {
        if (event.type == "sound" && event.text("key") != "coin1") {
            // Rounds to the nearest 100 ms, so that the length of a frame does not matter: 3012 ms
            // counts as 3000.
            heard.emplace_back(event.text("key"), std::lround((event.time - start) / 100ms) * 100);
        }
    }
    // The two missions of level 3 give two "open1" sounds 700 ms apart, after the banner has left.
    const decltype(heard) expected{{"button2", 0},  {"clear1", 0},   {"levelup1", 3000}, {"open1", 6700},
                                   {"open1", 7400}, {"open2", 8700}, {"open2", 9400}};
    EXPECT_EQ(heard, expected);
    ASSERT_TRUE(hub.badge());
    EXPECT_EQ(hub.badge()->text, "3");
    EXPECT_EQ(hub.badge()->alpha, 1);
    EXPECT_EQ(hub.look().text("0/1").value().alpha, 1);
    EXPECT_FALSE(hub.shows("CLEAR"));
}

TEST(LevelUp, TheMissionsBlinkUntilTheBannerHasGoneAndThenTheBadgeForTwoSeconds) {
    HubPlay hub({.level = 2, .stock = 1});
    hub.enter();
    hub.sell(1);
    const Millis start = hub.time();
    // Runs on to a moment counted from the sale and reads the alpha there, so the calls must go
    // forward in time: 300 ms after 150 ms runs only the 150 ms between. An object that is missing
    // counts as alpha 0.
    const auto alphaAt = [&](Millis since, const std::function<std::optional<drive::Seen>()>& find) {
        hub.run(start + since - hub.time(), 10ms);
        const std::optional<drive::Seen> seen = find();
        return seen ? seen->alpha : 0;
    };
    const auto clear = [&] { return hub.look().text("CLEAR"); };
    const auto badge = [&] { return hub.badge(); };

    // The blink takes 300 ms, lowest at its half: 150 ms is a low, 300 ms a high, and 5850 ms,
    // which is 19 blinks and a half, a low again. The high also proves that the text is there at
    // all.
    EXPECT_LT(alphaAt(150ms, clear), 0.05);
    EXPECT_GT(alphaAt(300ms, clear), 0.95);
    EXPECT_LT(alphaAt(5850ms, clear), 0.05);
    EXPECT_EQ(badge().value().text, "2");

    // The badge starts at 6 s and blinks every 500 ms, so 6250 ms and 7750 ms are lows and 6500 ms
    // a high. At 8 s it stops, fully visible.
    EXPECT_LT(alphaAt(6250ms, badge), 0.05);
    EXPECT_GT(alphaAt(6500ms, badge), 0.95);
    EXPECT_EQ(badge()->text, "3");
    EXPECT_LT(alphaAt(7750ms, badge), 0.05);
    EXPECT_EQ(alphaAt(8150ms, badge), 1);

    // The next level's missions, which came at 7400 ms at the latest, do not blink.
    for (Millis since = 8200ms; since <= 8500ms; since += 50ms) {
        // Seven looks 50 ms apart span a whole blink of 300 ms, so one of them would meet a low.
        EXPECT_EQ(alphaAt(since, [&] { return hub.look().text("0/3"); }), 1) << since.count();
    }
}

TEST(LevelUp, TheNextLevelsMissionsStartFromNothingAndStandAlone) {
    // The sixth level has three missions, the seventh two, of which the first asks for five mobs.
    HubPlay hub({.level = 6, .fruit = 6});
    // Done before the hub opens, so that entering it is what starts the level-up.
    HubPlay::completeMissions();
    hub.enter();
    // The old missions are still on the panel while they blink as cleared.
    EXPECT_EQ(missionIcons(hub), (Strings{"mob22", "fruit5", "item2"}));
    hub.run(10500ms);
    EXPECT_EQ(missionIcons(hub), (Strings{"mob4", "fruit3"}));
    EXPECT_TRUE(hub.shows("0/5"));
    EXPECT_TRUE(hub.shows("0/1"));
    const Value missions = hub.saved("missionfile.json");
    for (const Value& mission : missions.items()) {
        EXPECT_EQ(mission["count"], 0);
    }
}

TEST(LevelUp, AMissionClearsOnceAndKeepsCountingWhileAnotherIsOpen) {
    HubPlay hub({.level = 3});
    hub.enter();
    hub.buy(1);
    hub.buy(1);
    hub.buy(2);
    // The first purchase of item 1 clears its mission. The second only raises the count to 2,
    // without another sound, and the level waits for the other mission.
    EXPECT_EQ(std::ranges::count(hub.takeSounds(), "clear1"), 1);
    EXPECT_EQ(hub.saved("missionfile.json").items().at(0)["count"], 2);
    EXPECT_EQ(hub.game("level"), 3);
}

TEST(LevelUp, TheLastOneOpensTheLastKindAndEndsTheMissions) {
    HubPlay hub({.level = 70, .fruit = 30});
    HubPlay::completeMissions();
    hub.enter();
    // Play is not offered while a finished level is being celebrated.
    EXPECT_FALSE(hub.look().sprite("play"));
    EXPECT_EQ(hub.take("progression").size(), 1);

    hub.run(12200ms);
    EXPECT_TRUE(hub.isDoing());
    EXPECT_EQ(hub.kindsInStall(), (Kinds{29, 30, 31}));
    EXPECT_EQ(hub.game("fruit"), 31);
    EXPECT_TRUE(hub.shows("It will be updated soon"));

    // With no missions left a purchase has nothing to count towards, and the next visit must start
    // no further level-up.
    hub.buy(1);
    hub.tapSprite("play");
    hub.run(1s);
    EXPECT_FALSE(hub.shows("It will be updated soon"));
    hub.enter();
    EXPECT_TRUE(hub.isDoing());
    EXPECT_EQ(hub.game("level"), 71);
}

TEST(LevelUp, TheStripScrollsToTheNewKindFromEitherSide) {
    // From either end, where the second and the thirtieth kind are centred.
    for (const auto& [away, tiles] : {std::pair{9000.0, 3}, {-9000.0, 25}}) {
        HubPlay hub({.level = 3});
        ASSERT_EQ(levelThatOpens(5), 4);
        // That leaves the purchase of item 1.
        user().addMission(2, 99);
        hub.enter();
        hub.drag(away);
        // Completes the last open mission, so the sequence starts here.
        hub.buy(1);
        const Millis bought = hub.time();

        ASSERT_TRUE(hub.runUntil([] { return user().games().fruit == 5; }, 15s));
        // A screen's width each half second.
        const double scrolled = tiles * meta().maps.tile.cell.width;
        // The sequence takes 10 s and the scroll comes on top. If a tile were a fifth of the
        // screen wide, 3 tiles would take 300 ms and 25 tiles 2500 ms.
        EXPECT_NEAR((hub.time() - bought - 10s) / 1ms, scrolled / meta().aw * 500, 40);
        // It may overshoot by one frame's move.
        EXPECT_NEAR(hub.look().sprite("show").value().box.x, meta().x0, 40);
        // The hub is held for another 2 s once the kind is open: at 1950 ms it is still busy, at
        // 2050 ms no longer.
        hub.run(1950ms);
        EXPECT_FALSE(hub.isDoing());
        hub.run(100ms);
        EXPECT_TRUE(hub.isDoing());
        EXPECT_EQ(hub.kindsInStall(), (Kinds{4, 5}));
    }
}

TEST(LevelUp, AKindIsNotLostByQuittingBeforeItOpens) {
    HubPlay hub({.level = 3});
    HubPlay::completeMissions();
    hub.enter();
    hub.run(5s);
    // Five seconds in, the new level is already saved but the kind is not, which is the state a
    // player would quit in.
    ASSERT_EQ(hub.game("level"), levelThatOpens(5));
    ASSERT_EQ(hub.game("fruit"), 4);

    // Restarts from the files as they were saved.
    hub.start();
    hub.enter();
    hub.run(2500ms);
    // Only the opening is made up for, with no banner or missions, so 2.5 s are enough.
    EXPECT_EQ(hub.takeSounds(), (Strings{"result1", "open2"}));
    EXPECT_EQ(hub.kindsInStall(), (Kinds{4, 5}));
    EXPECT_EQ(hub.game("fruit"), 5);
    EXPECT_TRUE(hub.isDoing());
}

TEST(Keys, PauseAndResumeTheHubOnlyWhileItShows) {
    HubPlay hub({.tutorial = 1});
    hub.enter();
    hub.run(600ms);
    const Box arrow = hub.arrow().value().box;
    // "q" pauses and "a" resumes.
    hub.key("q");
    hub.run(100ms);
    EXPECT_EQ(hub.look().sprite("play").value().alpha, 1) << "a pause has no work of its own";
    EXPECT_EQ(hub.arrow().value().box, arrow);
    EXPECT_FALSE(hub.isDoing());
    hub.key("a");
    EXPECT_TRUE(hub.isDoing());
    hub.run(600ms);

    hub.tap(meta().uis.playButton.centre());
    hub.run(1s);
    hub.key("q");
    hub.key("a");
    hub.run(1s);
    // The battle here draws nothing, so any object would mean that the keys had brought the hub
    // back.
    EXPECT_TRUE(hub.look().objects.empty());
}

TEST(Keys, NoControlTakesATapWhileTheHubIsPausedAndEachWorksOnceItResumes) {
    HubPlay hub({.stock = 2, .tutorial = 1});
    hub.enter();
    hub.run(600ms);
    // Whatever a tap could change: the screen, the saved state, and the texts, boards' and errors' among them.
    const auto state = [&] {
        // Compared as a whole, so a tap that changes anything at all in it is noticed.
        return std::tuple{hub.scene(), hub.saved("gamefile.json"), hub.saved("fruitfile.json"),
                          hub.saved("missionfile.json"), hub.look().texts()};
    };
    struct Control {
        std::string_view name;
        std::function<void()> tap;
        Strings refusal; ///< What a tap while paused still plays.
    };
    // Play comes last because it leaves the hub for good, while the loop finds its way back from
    // the board and from the title.
    const std::array<Control, 7> controls{{
        {"sell", [&] { hub.sell(1); }, {}},
        {"coins for a video", [&] { hub.tapCoinPlus(); }, {}},
        // A purchase outside "doing" is refused out loud, with the coin error.
        {"item 1", [&] { hub.buy(1); }, {"error1"}},
        {"item 2", [&] { hub.buy(2); }, {"error1"}},
        {"item 3", [&] { hub.buy(3); }, {"error1"}},
        {"home", [&] { hub.tap(meta().uis.homeButton.centre()); }, {}},
        // The guide points at Play, and a press that counts moves it on.
        {"play", [&] { hub.tap(meta().uis.playButton.centre()); }, {}},
    }};
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        hub.key("q");
        const auto before = state();
        hub.takeEvents();
        control.tap();
        EXPECT_EQ(hub.takeSounds(), control.refusal);
        // Long enough for a board to open or a scene to change, had the tap been taken.
        hub.run(1100ms);
        EXPECT_EQ(state(), before);

        hub.key("a");
        hub.run(600ms);
        control.tap();
        hub.run(1100ms);
        // Without this half a tap that missed its control would pass the paused half as well.
        EXPECT_NE(state(), before) << "the control does nothing even in play";
        if (hub.shows(script("buytext"))) {
            hub.tapSprite("no");
            hub.run(600ms);
        } else if (hub.scene() == "Scenes.Home") {
            hub.enter();
            hub.run(600ms);
        }
    }
    EXPECT_EQ(hub.scene(), "Scenes.Game");
    EXPECT_EQ(hub.game("tutorial"), 2);
}

TEST(Keys, APauseLeavesTheGuidesArrowWhereItStands) {
    // Each step is given just what it needs to be due, a fruit to sell or the 200 coins for a
    // purchase; otherwise no arrow would show.
    const std::array<Progress, 2> steps{
        {{.level = 2, .stock = 1, .tutorial = 2}, {.level = 3, .coin = 200, .tutorial = 3}}};
    for (const Progress& step : steps) {
        SCOPED_TRACE(step.level);
        HubPlay hub(step);
        hub.enter();
        hub.run(600ms);
        const std::optional<drive::Seen> arrow = hub.arrow();
        ASSERT_TRUE(arrow);
        hub.key("q");
        hub.run(100ms);
        ASSERT_TRUE(hub.arrow());
        EXPECT_EQ(hub.arrow()->box, arrow->box);
    }
}

TEST(Keys, CannotBreakIntoABoardOrALevelUp) {
    HubPlay hub({.level = 2, .stock = 2});
    hub.enter();
    const auto pressBoth = [&] {
        hub.key("q");
        hub.key("a");
    };

    hub.tapCoinPlus();
    hub.run(550ms);
    // Resuming with the board open must not free the hub beneath it or leave the board stuck, so
    // "no" still has to close it.
    pressBoth();
    hub.tapSprite("no");
    hub.run(550ms);
    EXPECT_FALSE(hub.shows(script("buytext")));

    hub.sell(1);
    // If the keys ended the level-up early, the second sale would go through and leave no fruit
    // instead of 1.
    pressBoth();
    hub.sell(1);
    hub.tapCoinPlus();
    hub.run(10100ms);
    EXPECT_FALSE(hub.shows(script("buytext")));
    EXPECT_EQ(hub.game("level"), 3);
    EXPECT_EQ(user().getFruit(1), 1);
}

} // namespace hub_test
