/*
 * Plays the hub and checks how coins are counted, earned and refused: the steps of the counter,
 * the reward for a watched video with its rain of coins, the board when no video is loaded, and
 * the limit on what can be held. The tests drive the hub by taps and ad events, let game time
 * pass, and then look at the screen, the sounds and the saved files. Taking events or sounds
 * empties their queue, so it is done just before the part to be measured.
 */
#include "HubPlay.h"
#include "hub/Commons/Coin.h"
#include "shell/Services.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace hub_test {

using namespace platform;
using namespace shell;
using support::Strings;

TEST(Coin, CountsInAtMostTenStepsAndStopsOnTheTotal) {
    HubPlay hub;
    Commons::Coin coin(meta().uis.coin);
    coin.startPlay();

    // The table fits steps of a tenth of the change, rounded up: 15 goes by twos, which takes 8
    // steps with the last one short, and 1000 goes by hundreds in 10.
    for (const auto& [change, steps] : {std::pair{1000, 10}, {7, 7}, {15, 8}, {-15, 8}, {0, 0}}) {
        SCOPED_TRACE(change);
        const int total = coin.count() + change;
        hub.takeEvents();
        // The method takes a cost, so a gain is passed as a negative number.
        coin.costCoin(-change, "fruit", "fruit1");
        // The first step comes at once, the others 60 ms apart.
        const Millis lastStep = std::max(steps - 1, 0) * 60ms;
        if (steps > 1) {
            // Ten steps end at 540 ms. Stopping at 510 ms should have let 9 sounds through, and
            // the next 60 ms take in the tenth and would show an eleventh.
            hub.run(lastStep - 30ms, 2ms);
            EXPECT_EQ(std::ranges::count(hub.takeSounds(), "coin1"), steps - 1);
            hub.run(60ms, 2ms);
        } else {
            hub.run(lastStep + 30ms, 2ms);
        }
        EXPECT_EQ(std::ranges::count(hub.takeSounds(), "coin1"), steps <= 1 ? steps : 1);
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
        // The hub is busy for longer after a reward: at 3400 ms only the unpaid cases are free
        // again, and by 4100 ms all are.
        EXPECT_EQ(hub.isDoing(), coins == 1000);
        hub.run(700ms);
        EXPECT_TRUE(hub.isDoing());
        EXPECT_EQ(hub.game("coin"), coins);
        // Back at the count from before, so neither the board nor the coins leave objects behind.
        EXPECT_EQ(hub.look().objectCount, objectsAtRest);
    }
}

TEST(Video, AWatchedOneRainsFiftyCoinsForAboutTwoSecondsAndIsReportedOnLeaving) {
    using testing::HasSubstr;
    HubPlay hub;
    hub.enter();
    hub.askForVideo();
    const std::size_t objectsBefore = hub.look().objectCount;
    const auto rain = [&] {
        std::vector<drive::Seen> coins = hub.look().sprites("coin");
        // Leaves out the smaller coin pictures, which share the sprite's name but are not part of
        // the rain.
        std::erase_if(coins, [](const drive::Seen& coin) { return coin.box.width <= 1.75 * meta().tileSize; });
        return coins;
    };
    const auto raining = [&] { return rain().size(); };
    hub.ad(AdEvent::reward);
    hub.ad(AdEvent::closed);
    EXPECT_EQ(hub.look().objectCount - objectsBefore, 50U);
    // Each waits up to two seconds and falls for up to two more.
    std::set<std::pair<double, double>> places;
    Millis lastNewcomer{};
    for (Millis time = 100ms; time <= 2700ms; time += 100ms) {
        hub.run(100ms);
        for (const drive::Seen& coin : rain()) {
            if (places.emplace(coin.box.x, coin.box.y).second) {
                lastNewcomer = time;
            }
        }
    }
    EXPECT_GT(lastNewcomer, 1500ms) << "some wait for most of two seconds";
    EXPECT_GT(raining(), 0U);
    // Brings the time to 4100 ms, just past the four seconds that the longest wait and the longest
    // fall make together.
    hub.run(1400ms);
    EXPECT_EQ(raining(), 0U);

    // Clears the earlier events, so the one report found below has to come from leaving.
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

    // Nothing is traded through the board, and the hub beneath it does not follow a finger.
    hub.sell(1);
    hub.buy(1);
    EXPECT_EQ(hub.game("coin"), 500);
    // Noted before the drag, so that a stall which moved would show other kinds.
    const std::vector<int> kinds = hub.kindsInStall();
    hub.drag(-300);
    hub.tap(meta().uis.homeButton.centre());
    hub.run(500ms);
    EXPECT_EQ(hub.scene(), "Scenes.Map");
    EXPECT_EQ(hub.kindsInStall(), kinds);

    hub.tapSprite("no");
    hub.run(550ms);
    EXPECT_FALSE(hub.shows(script("buytext")));
    EXPECT_TRUE(hub.isDoing());
}

TEST(Cap, RefusesAnActionWhoseGainCannotBeCreditedAndTakesNothing) {
    constexpr int cap = Value::wholeLimit;
    struct Case {
        const char* name;
        // A function, since the reward can be looked up only once the hub exists. With a reward of
        // 20, cap - 19 coins would end at cap + 1 and be refused, while cap - 20 end exactly on
        // the cap.
        std::function<int(int reward)> coin; ///< Given the reward of a fruit of kind 1.
        int item1;
        std::function<void(HubPlay&)> act;
        std::string refusal; ///< The error text shown, if any.
        bool isTaken;
    };
    const auto sell = [](HubPlay& hub) { hub.sell(1); };
    const auto buy = [](HubPlay& hub) { hub.buy(1); };
    const Case cases[]{
        {"a sale just past the cap", [](int reward) { return cap - reward + 1; }, 1, sell, "", false},
        {"a sale up to the cap", [](int reward) { return cap - reward; }, 1, sell, "", true},
        {"a purchase past the stock's cap", [](int) { return 1000; }, cap, buy, "coinError", false},
        {"a purchase up to the stock's cap", [](int) { return 1000; }, cap - 1, buy, "", true},
        {"a video past the cap", [](int) { return cap - 999; }, 1, [](HubPlay& hub) { hub.askForVideo(); }, "coinError",
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        HubPlay hub({.stock = 1});
        // Coins and stock are set before the hub is entered, so it opens with them.
        user().setGame(&Data::GameRecord::coin, each.coin(properties().getProperty(1, &Data::FruitRow::reward)));
        user().setGame(Data::GameRecord::item(1), each.item1);
        hub.enter();
        hub.run(600ms);
        hub.takeEvents();
        const auto savedNow = [&hub] {
            return std::tuple(hub.saved("gamefile.json"), hub.saved("fruitfile.json"), hub.saved("missionfile.json"));
        };
        const auto before = savedNow();

        each.act(hub);
        EXPECT_EQ(std::ranges::count(hub.takeSounds(), "error1"), each.isTaken ? 0 : 1);
        if (!each.refusal.empty()) {
            EXPECT_TRUE(hub.shows(script(each.refusal)));
        }
        // An action that is taken has to change the game file. One that is refused has to leave
        // all three files alone, which the next check covers.
        EXPECT_EQ(std::get<0>(savedNow()) != std::get<0>(before), each.isTaken);
        if (!each.isTaken) {
            EXPECT_EQ(savedNow(), before);
        }
        // Holds for the video too: it is refused before it is shown, so nobody watches one that
        // cannot be paid.
        EXPECT_THAT(hub.take("ad"), testing::Not(testing::Contains(testing::HasSubstr("show"))));
        EXPECT_LE(hub.game("coin"), cap);
    }
}

} // namespace hub_test
