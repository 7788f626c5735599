/*
 * Plays the hub's stall and item shop as a user would, through HubPlay, and checks what is drawn,
 * heard and saved. Each test builds a hub from some starting progress, enters it, and only then
 * drags, sells or buys. Sounds and events pile up until taken, so a test drains them before the
 * step whose output it wants alone.
 */
#include "HubPlay.h"
#include "shell/Services.h"

#include <fmt/format.h>

namespace hub_test {

using namespace platform;
using namespace shell;
using support::Strings;
using Kinds = std::vector<int>;

TEST(Stall, StartsOnTheFirstKindsThenOnTheNewestAndStopsAtBothEnds) {
    const std::pair<Progress, Kinds> cases[]{
        {{.level = 2}, {1, 2, 3}}, {{.level = 3}, {3, 4}}, {{.level = 71, .fruit = 31}, {29, 30, 31}}};
    for (const auto& [progress, kinds] : cases) {
        HubPlay hub(progress);
        hub.enter();
        EXPECT_EQ(hub.kindsInStall(), kinds);
        // At level 3 the stall's third place holds kind 5, still locked, so two kinds are listed
        // and the lock names the level from row 5.
        const std::string lock = fmt::format("OPEN\nLEVEL {}", properties().getProperty(5, &Data::FruitRow::open));
        EXPECT_EQ(hub.shows(lock), progress.level == 3);

        hub.drag(9000);
        EXPECT_EQ(hub.kindsInStall(), (Kinds{1, 2, 3}));
        hub.drag(-9000);
        // With 31 kinds open the far end is 29 to 31 again; in the other cases its three places
        // are all locked, which leaves no kind to list.
        EXPECT_EQ(hub.kindsInStall(), progress.fruit == 31 ? kinds : Kinds());
    }
}

TEST(Stall, SellsOneFruitATapUntilNoneIsLeft) {
    HubPlay hub({.stock = 2});
    hub.enter();
    const int reward = properties().getProperty(3, &Data::FruitRow::reward);
    EXPECT_TRUE(hub.shows(std::to_string(reward))) << "the price";

    hub.sell(3);
    EXPECT_TRUE(hub.shows("1"));
    hub.sell(3);
    hub.run(1s);
    // Drops the sounds of the two good sales, so that the refused third one is heard alone.
    hub.takeEvents();
    hub.sell(3);

    EXPECT_EQ(hub.takeSounds(), Strings{"error1"});
    EXPECT_TRUE(hub.shows(script("countError")));
    // The saved list counts from zero, so kind 3 sits at index 2.
    EXPECT_EQ(hub.saved("fruitfile.json").items().at(2), 0);
    EXPECT_EQ(hub.game("coin"), 1000 + 2 * reward);
    EXPECT_TRUE(hub.shows(std::to_string(1000 + 2 * reward)));
}

TEST(Stall, HidesTheTilesBesideItUnderMasks) {
    // The strip centres the second kind, so the fourth lies beside the stall on the right.
    HubPlay hub({.level = 2});
    hub.enter();
    const drive::Look look = hub.look();
    const auto isBeside = [](const drive::Seen& seen) {
        // The stall is three cells wide around x0, so anything more than 1.5 cells to the right
        // lies outside it.
        return seen.sequence == "fruit4" && seen.box.x > meta().x0 + 1.5 * meta().maps.tile.cell.width;
    };
    const auto beside = std::ranges::find_if(look.objects, isBeside);
    ASSERT_NE(beside, look.objects.end());
    // Objects are listed in drawing order, so only those after the tile can cover it.
    EXPECT_TRUE(std::any_of(std::next(beside), look.objects.end(), [&](const drive::Seen& above) {
        return above.kind == "rect" && above.box.contains(beside->at());
    }));
}

TEST(Stall, IgnoresASellButtonUnderAMask) {
    HubPlay hub({.stock = 1});
    hub.enter();
    hub.drag(-0.3 * meta().maps.tile.cell.width);
    hub.sell(1);
    EXPECT_EQ(hub.takeSounds(), Strings());
    EXPECT_EQ(user().getFruit(1), 1);
}

TEST(Stall, ADragEndsOnAButtonAndASlidingPressDoesNotCount) {
    HubPlay hub({.level = 71, .fruit = 31});
    hub.enter();
    const Point play = meta().uis.playButton.centre();
    const Point beside = play - Point{60, 0};
    const Point above = play - Point{0, 60};

    // A press that slides off Play drags nothing.
    hub.down(play);
    hub.move(above);
    hub.move(above - Point{100, 0});
    hub.up(play);
    // This press starts 60 units left of Play and so belongs to the strip; being lifted on Play
    // must not press it.
    hub.down(beside);
    hub.move(play);
    hub.move(play + Point{40, 0});
    hub.up(play);
    hub.down(play);
    hub.move(beside);
    hub.up(play);
    hub.run(1s);

    EXPECT_EQ(hub.scene(), "Scenes.Map");
    EXPECT_NEAR(hub.look().sprite("fruit30")->box.x, meta().x0, 1e-6);
}

TEST(Items, AreBoughtAgainstTheSavedCoinsAndReportedOnLeaving) {
    HubPlay hub;
    const int cost = properties().getProperty(2, &Data::ItemRow::cost);
    user().setGame(&Data::GameRecord::coin, 2 * cost);
    hub.enter();

    hub.buy(2);
    hub.buy(2);
    EXPECT_FALSE(hub.shows(script("coinError")));
    // The counter still shows enough for a third.
    hub.buy(2);
    EXPECT_TRUE(hub.shows(script("coinError")));
    EXPECT_EQ(hub.game("coin"), 0);
    // Only two purchases went through: 2 * cost is spent, and the count of 3 includes one item
    // owned from the start.
    EXPECT_EQ(hub.game("item2"), 3);
    EXPECT_TRUE(hub.shows("3"));

    hub.run(600ms);
    hub.takeEvents();
    hub.tapSprite("home");
    EXPECT_THAT(hub.take("resource"), testing::ElementsAre(testing::AllOf(
                                          testing::HasSubstr("item2"), testing::HasSubstr(std::to_string(2 * cost)))));
    EXPECT_EQ(hub.kindsInStall(), Kinds()) << "the stall empties with the panels, before the fade";
    // The fade takes 400 ms.
    hub.run(450ms);
    EXPECT_EQ(hub.scene(), "Scenes.Home");
    EXPECT_TRUE(hub.look().objects.empty());
}

} // namespace hub_test
