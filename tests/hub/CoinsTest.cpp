#include "HubPlay.h"
#include "hub/Commons/Coin.h"
#include "shell/Services.h"

namespace hub_test {

using namespace platform;
using namespace shell;
using support::Strings;

TEST(Coin, CountsInAtMostTenStepsAndStopsOnTheTotal) {
    HubPlay hub;
    Commons::Coin coin(meta().uis.coin);
    coin.startPlay();

    for (const auto& [change, steps] : {std::pair{1000, 10}, {7, 7}, {15, 8}, {-15, 8}, {0, 0}}) {
        SCOPED_TRACE(change);
        const int total = coin.count() + change;
        hub.takeEvents();
        coin.costCoin(-change, "fruit", "fruit1");
        hub.run(1s);
        EXPECT_EQ(std::ranges::count(hub.takeSounds(), "coin1"), steps);
        EXPECT_EQ(hub.look().texts(), Strings{std::to_string(total)});
    }
}

TEST(Video, PaysOnlyWhenItWasWatchedToItsReward) {
    using enum AdEvent;
    const std::pair<std::vector<AdEvent>, int> cases[]{{{reward, closed}, 2000}, {{closed}, 1000}, {{failed}, 1000}};
    for (const auto& [events, coins] : cases) {
        HubPlay hub;
        hub.enter();
        const std::size_t objectsAtRest = hub.look().objectCount;
        hub.askForVideo();
        EXPECT_THAT(hub.take("ad"), testing::Contains(testing::HasSubstr("show")));
        EXPECT_FALSE(hub.isDoing());

        for (const AdEvent event : events) {
            hub.ad(event);
        }
        hub.run(3400ms);
        EXPECT_EQ(hub.isDoing(), coins == 1000);
        hub.run(700ms);
        EXPECT_TRUE(hub.isDoing());
        EXPECT_EQ(hub.game("coin"), coins);
        EXPECT_EQ(hub.look().objectCount, objectsAtRest);
    }
}

TEST(Video, AWatchedOneRainsFiftyCoinsForAboutTwoSecondsAndIsReportedOnLeaving) {
    using testing::HasSubstr;
    HubPlay hub;
    hub.enter();
    hub.askForVideo();
    const std::size_t objectsBefore = hub.look().objectCount;
    const auto raining = [&] {
        return std::ranges::count_if(hub.look().sprites("coin"),
                                     [](const drive::Seen& coin) { return coin.box.width > 1.75 * meta().tileSize; });
    };
    hub.ad(AdEvent::reward);
    hub.ad(AdEvent::closed);
    EXPECT_EQ(hub.look().objectCount - objectsBefore, 50U);
    // Each waits up to two seconds and falls for up to two more.
    hub.run(2700ms);
    EXPECT_GT(raining(), 0);
    hub.run(1400ms);
    EXPECT_EQ(raining(), 0);

    hub.takeEvents();
    hub.tapSprite("home");
    EXPECT_THAT(hub.take("resource"),
                testing::ElementsAre(testing::AllOf(HasSubstr(R"("flow":"Source")"), HasSubstr(R"("itemType":"ads")"),
                                                    HasSubstr(R"("itemId":"reward")"))));
}

TEST(Video, ThatIsNotLoadedLeavesTheBoardOpen) {
    HubPlay hub({.coin = 500, .stock = 1}, {.hasAds = false});
    hub.enter();
    hub.askForVideo();
    EXPECT_TRUE(hub.shows(script("adsError")));
    EXPECT_TRUE(hub.shows(script("buytext")));
    EXPECT_TRUE(hub.shows("1000")) << "the reward";

    // Nothing is traded through the board.
    hub.sell(1);
    hub.buy(1);
    EXPECT_EQ(hub.game("coin"), 500);

    hub.tapSprite("no");
    hub.run(550ms);
    EXPECT_FALSE(hub.shows(script("buytext")));
    EXPECT_TRUE(hub.isDoing());
}

} // namespace hub_test
