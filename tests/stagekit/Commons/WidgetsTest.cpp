/*
 * Checks the widgets that the screens share: the round buttons, the option menu, the star bar and
 * the countdown. They are called directly instead of through touches, and judged by what they
 * return, what is drawn and what the screen is told. Sliding and folding follow the time that the
 * bench runs, whereas the countdown moves only by the steps passed to update. A widget has to be
 * started for its region before its picture or its answers mean anything.
 */
#include "stagekit/Widgets.h"

#include "stagekit/Commons/SceneButton.h"
#include "stagekit/Services.h"
#include "support/WidgetBench.h"

#include <gmock/gmock.h>

namespace {

using namespace stagekit;
using Commons::Region;
using Commons::Status;
using shell::meta;
using support::WidgetBench;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Button1, AnswersOnlyWhileItHasSlidIn) {
    WidgetBench play;
    const platform::Point place = meta().uis.leftButton.centre();
    leftButton().startPlay();
    leftButton().setTarget("shop");
    // The slide takes 500 ms. At 450 ms the button is nearly in place and must still refuse.
    play.run(450ms);
    EXPECT_FALSE(leftButton().isSelected(place));
    play.run(50ms);
    EXPECT_TRUE(leftButton().isSelected(place));
    EXPECT_EQ(play.look().sprite("shop")->at(), place);

    leftButton().setEnabled(false);
    // Input ends at once, while the picture takes up to 200 ms to sink below the frame. y grows
    // downwards, so its top edge is then greater than the frame's bottom.
    EXPECT_FALSE(leftButton().isSelected(place));
    play.run(200ms);
    EXPECT_GT(play.look().sprite("shop")->box.top(), meta().pos.frame.bottom());
}

TEST(SceneButton, AsksForTheStageWhenItIsEnabled) {
    WidgetBench play;
    const platform::Box& box = meta().uis.rightButton;
    // The stage is passed as a function, so it can be asked for on enabling instead of being fixed
    // when the button is made.
    Commons::SceneButton button("play", box, [] { return 4; });
    button.setEnabled(true);
    play.run(500ms);
    EXPECT_EQ(button.stage(), 4);
    EXPECT_TRUE(button.isSelected(box.centre()));
    EXPECT_EQ(play.look().sprite("play")->alpha, 1);

    button.setEnabled(false);
    EXPECT_FALSE(button.isSelected(box.centre()));
}

TEST(Option, FoldsOutAndSwitchesEachOption) {
    WidgetBench play;
    Commons::Option& menu = optionMenu();
    menu.startPlay(Region::stage);
    play.run(500ms);
    // Index 1 is the option button itself. A press is refused until its turn of 500 ms is over: at
    // once and after 400 ms, but no longer after 100 ms more.
    EXPECT_TRUE(menu.pressButton(1));
    EXPECT_FALSE(menu.pressButton(1));
    play.run(400ms);
    EXPECT_FALSE(menu.pressButton(1)) << "the button is still turning";
    play.run(100ms);

    for (const auto& [name, frame] : {std::pair{"sound", 2}, {"controller", 1}, {"lang", 2}}) {
        // Each row is found by where it is drawn, which ties the picture to the area that answers.
        // In the file, sound is then false with frame 2 and controller true with frame 1, while
        // lang is saved as its frame number.
        menu.pressButton(menu.getButtonIndex(play.look().sprite(name)->at()));
        EXPECT_EQ(play.look().sprite(name)->frame, frame) << name;
    }
    EXPECT_EQ(play.saved("optionfile.json"), support::json(R"({"controller": true, "lang": 2, "sound": false})"));

    // Taken while the menu is open. Once it is folded the same place must answer -1, and the
    // option button must still answer 1.
    const platform::Point lastRow = play.look().sprite("lang")->at();
    menu.pressButton(1);
    play.run(500ms);
    EXPECT_EQ(menu.getButtonIndex(lastRow), -1);
    EXPECT_EQ(menu.getButtonIndex(meta().uis.option.centre()), 1);
}

TEST(Option, IsOnlyAPauseFaceInTheBattle) {
    WidgetBench play;
    optionMenu().startPlay(Region::game);
    play.run(500ms);
    EXPECT_TRUE(optionMenu().pressButton(1));
    play.run(500ms);
    EXPECT_TRUE(play.look().sprite("pause"));
    EXPECT_FALSE(play.look().sprite("sound"));
}

TEST(Score, ArrivingStarsAreNotCountedOnTopOfAReload) {
    WidgetBench play(R"({"game": {"stage": 5, "star": 1}})");
    const std::string goal = "/" + std::to_string(tables().stage(5).next);
    starBar().startPlay(Region::game);
    // The record now holds 1 + 2 = 3 stars, but the bar goes on from the 1 it showed, so the first
    // arriving star makes 2.
    record().saveResult(0, 2, false);
    starBar().readyResult();
    starBar().addScore(1);
    EXPECT_THAT(play.look().texts(), ElementsAre("2" + goal));

    // The reload takes the 3 from the record, which already includes the star still on its way.
    // Counting that one again would show 4.
    starBar().refresh();
    starBar().addScore(1);
    EXPECT_THAT(play.look().texts(), ElementsAre("3" + goal));
}

TEST(Score, BarRunsFromNothingToFull) {
    WidgetBench play;
    starBar().startPlay(Region::home);
    EXPECT_FALSE(play.look().picture("Res/UIs/bar.png"));

    // 50 stars are far beyond the goal of 3. Both the text and the bar stop at full.
    record().saveResult(0, 50, false);
    starBar().refresh();
    play.run(500ms);
    EXPECT_THAT(play.look().texts(), ElementsAre("3/3"));
    EXPECT_NEAR(play.look().picture("Res/UIs/bar.png")->box.right(), meta().uis.score.right(), 0.01);
}

TEST(Timer, WarnsInOrderAndTimesOutOnce) {
    WidgetBench play;
    startBattleWidgets(play.screen);
    // The battle is not under way yet, so these 5 s must not count. Then 30 - 1.234 = 28.766 is
    // shown as 28.76, cut off and not rounded.
    countdown().update(5s);
    play.screen.status = Status::doing;
    countdown().update(1234ms);
    EXPECT_TRUE(play.look().text("28.76"));

    // One long step passes all three thresholds.
    countdown().update(28s);
    // Each update gives one warning, so thresholds passed together are still announced one by one,
    // in order.
    for (const int digit : {3, 2, 1}) {
        EXPECT_EQ(play.look().picture("Res/UIs/warn.png")->frame, digit);
        countdown().update(1ms);
    }
    // The steps make 1234 + 28000 + 3 + 751 = 29988 ms, which leaves 12 ms and nothing told. The
    // last two steps, 21 ms together, must bring the result exactly once.
    countdown().update(751ms);
    EXPECT_THAT(play.screen.told, IsEmpty());
    countdown().update(1ms);
    countdown().update(20ms);
    EXPECT_THAT(play.screen.told, ElementsAre(Status::result));
    EXPECT_THAT(play.takeSounds(), ElementsAre("alarm1", "alarm1", "alarm1", "timeout1"));
}

} // namespace

namespace {

double fontSize(const drive::Seen& text) {
    return text.box.height / support::resources().lineHeight({});
}

TEST(Option, IsDrawnByItsBoxAndGoesWithTheScreenThatEndsIt) {
    for (const platform::Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        WidgetBench play({}, {.size = size});
        const platform::Box& box = meta().uis.option;
        Commons::Option& menu = optionMenu();
        menu.startPlay(Region::stage);
        play.run(500ms);
        menu.pressButton(1);
        play.run(600ms);
        for (const auto& [name, row] : {std::pair{"option", 0}, {"sound", 1}, {"controller", 2}, {"lang", 3}}) {
            const drive::Seen entry = play.look().sprite(name).value();
            // The entries are drawn a quarter wider than their box, but the rows are still one box
            // height apart.
            EXPECT_NEAR(entry.box.width, 1.25 * box.width, 1e-6) << name;
            EXPECT_LT(distance(entry.at(), {box.x, box.y + row * box.height}), 1e-6) << name;
        }
        // No time runs between this call and the check, so the menu has to vanish at once instead
        // of folding.
        menu.endPlay();
        EXPECT_THAT(play.look().objects, IsEmpty()) << "an open menu folds away with its screen";
    }
}

TEST(Score, TextIsSixTenthsOfTheBarsHeight) {
    for (const platform::Size size : support::bothScreens) {
        WidgetBench play({}, {.size = size});
        starBar().startPlay(Region::home);
        EXPECT_NEAR(fontSize(play.look().text("0/3").value()), 0.6 * meta().uis.score.height, 0.01) << size.width;
    }
}

TEST(Timer, ASecondBattleStartsAtThirtySecondsAndWarnsAgain) {
    WidgetBench play;
    for (int battle = 1; battle <= 2; ++battle) {
        SCOPED_TRACE(battle);
        startBattleWidgets(play.screen);
        play.screen.status = Status::doing;
        const drive::Seen time = play.look().text("30.00").value();
        const platform::Box& row = meta().uis.timer;
        const drive::Look look = play.look();
        // The plate is a plain rectangle without a name to look up, so it is found by its middle,
        // which is that of the timer box.
        const auto plate = std::ranges::find_if(look.objects, [&](const drive::Seen& seen) {
            return seen.kind == "rect" && std::abs(seen.box.x - row.x) < 1e-6 && std::abs(seen.box.y - row.y) < 1e-6;
        });
        ASSERT_NE(plate, look.objects.end());
        EXPECT_NEAR(plate->box.height, 1.5 * row.height, 1e-6);
        EXPECT_TRUE(plate->box.contains(time.at()));
        for (int second = 0; second < 3; ++second) {
            // Leaves 3, 2 and 1 seconds in turn, with one alarm each. The second battle gives all
            // three again only if the start clears the warnings already given.
            countdown().update(second == 0 ? 27s : 1s);
        }
        EXPECT_THAT(play.takeSounds(), ElementsAre("alarm1", "alarm1", "alarm1"));
        play.screen.status = Status::none;
    }
}

} // namespace
