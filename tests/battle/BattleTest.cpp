#include "apps/game/Game.h"
#include "shell/Services.h"
#include "support/BlankScene.h"
#include "support/Play.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using support::Strings;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Battles played through touches and keys alone, with an empty scene in the hub's place. The first level has
/// two slow mobs, no blocks and one minute.
class Battle : public support::Play {
public:
    /// Free ground on every screen.
    static constexpr Point thumb{100, 450};

    explicit Battle(drive::DeviceTraits traits = {}, const support::Files& saved = {})
        : Play(support::programOf(addScenes), std::move(traits), saved) {
        enter();
    }

    void enter() {
        dispatch([] { gotoScene("Scenes.Game"); });
    }

    /// Until the item buttons take taps.
    void runToPlay() {
        runToSprite("pause");
        run(1000ms);
        takeEvents();
    }

    bool hears(const std::string& key) { return std::ranges::count(takeSounds(), key) > 0; }

    void runToSound(const std::string& key) {
        EXPECT_TRUE(runUntil([&] { return hears(key); }, 3min)) << "never heard " << key;
    }

    Point hero() const { return look().sprite("user").value().at(); }

    /// Steers for the nearest sprite of a family that is not in ice, until a sound is heard.
    void chaseUntil(std::string_view prefix, const std::string& sound) {
        down(thumb);
        const auto step = [&] {
            const drive::Look seen = look();
            auto targets = seen.spritesStarting(prefix);
            std::erase_if(targets, [&](const drive::Seen& target) {
                const auto isOn = [&](const drive::Seen& ice) { return distance(ice.at(), target.at()) < 1; };
                const bool isInTally = target.box.width < 33;
                return isInTally || std::ranges::any_of(seen.sprites("ice"), isOn);
            });
            const Point from = hero();
            const auto nearest = std::ranges::min_element(
                targets, {}, [&](const drive::Seen& each) { return distance(each.at(), from); });
            if (nearest != targets.end()) {
                move(thumb + polar(50, (nearest->at() - from).angle()));
            }
            return hears(sound);
        };
        EXPECT_TRUE(runUntil(step)) << "never heard " << sound;
        up(thumb);
    }

    void pause() {
        tapSprite("pause");
        run(600ms);
    }

    bool isBoardUp() const { return look().text(shell::script("pausetext")).has_value(); }

    /// Whatever stays on the screen once the hub has come, but for the battle's ground behind it.
    std::size_t runToHub() {
        runToScene("Scenes.Map");
        run(500ms);
        EXPECT_EQ(look().animationCount, 0U);
        return look().objects.size() - 1;
    }

    int savedFruit() const {
        int sum = 0;
        const Value stocks = saved("fruitfile.json");
        for (const Value& stock : stocks.items()) {
            sum += std::max(0, stock.whole().value());
        }
        return sum;
    }

private:
    static void addScenes() {
        shell::initDataManager();
        shell::addScene("Scenes.Map", std::make_unique<support::BlankScene>());
        apps::addGameScene();
    }
};

TEST(Battle, AFullFreezeGivesFruitThatIsSavedAndTallied) {
    for (const Size screen : {Size{1136, 640}, Size{1024, 768}}) {
        Battle battle({.size = screen});
        EXPECT_TRUE(battle.look().text("0/2"));
        EXPECT_TRUE(battle.hears("startGame1"));
        battle.runToPlay();

        battle.chaseUntil("mob", "result1");
        EXPECT_LT(battle.time(), 55s);
        EXPECT_THAT(battle.look().texts(), IsEmpty());
        EXPECT_TRUE(battle.runUntil([&] { return battle.look().spritesStarting("fruit").size() >= 2; }, 5s));
        EXPECT_THAT(battle.look().sprites("fruit4"), Not(IsEmpty()));

        battle.chaseUntil("fruit", "fruit1");
        EXPECT_EQ(battle.savedFruit(), 1);
        EXPECT_THAT(battle.look().texts(), ElementsAre("1"));
        battle.chaseUntil("fruit", "endResult1");
        EXPECT_EQ(battle.savedFruit(), 2);
        EXPECT_GE(battle.saved("missionfile.json").items().at(0)["count"].number(), 1);

        const Millis tallyStart = battle.time();
        const double kinds = static_cast<double>(battle.look().texts().size());
        EXPECT_EQ(battle.runToHub(), 0U);
        EXPECT_NEAR((battle.time() - tallyStart).count(), kinds * 700 + 2000 + 500, 20);
        EXPECT_EQ(battle.saved("gamefile.json")["gameCount"], Value(1));
    }
}

TEST(Battle, TheTimeRunsOutAfterThreeWarningsAndADueInterstitialShows) {
    // On a crowded level, standing still does not freeze every mob by chance.
    Battle battle({},
                  {{"optionfile.json", R"({"consent": "not"})"}, {"gamefile.json", R"({"level": 40, "adsCount": 1})"}});
    const std::string clock = battle.look().texts().at(1);
    const Millis length = std::chrono::minutes(std::stoi(clock)) + std::chrono::seconds(std::stoi(clock.substr(2)));
    battle.runToSprite("pause");
    const Millis start = battle.time();

    for (const int number : {3, 2, 1}) {
        battle.runToSound("warning1");
        EXPECT_EQ(battle.look().picture("Res/UIs/warn.png").value().frame, number);
        EXPECT_NEAR((battle.time() - start).count(), (length - 1s - number * 1s).count(), 40) << number;
    }
    battle.runToSound("result1");
    EXPECT_NEAR((battle.time() - start).count(), (length - 1s).count(), 40);

    const auto isAdShown = [&] { return testing::Value(battle.take("ad"), Contains(testing::HasSubstr("show"))); };
    ASSERT_TRUE(battle.runUntil(isAdShown, 15s));
    battle.run(3000ms);
    EXPECT_EQ(battle.scene(), "Scenes.Game");
    battle.ad(AdEvent::closed);
    EXPECT_EQ(battle.runToHub(), 0U);
    EXPECT_GE(battle.saved("gamefile.json")["adsCount"].number(), 4);
}

TEST(Battle, APauseStopsTheClockAndLeavingKeepsNothingAliveAndRefundsNothing) {
    Battle battle({}, {{"gamefile.json", R"({"item3": 5})"}});
    std::vector<std::size_t> objectCounts;
    for (int round = 0; round < 2; ++round) {
        battle.runToPlay();
        battle.pause();
        const Strings texts = battle.look().texts();
        battle.run(5000ms);
        EXPECT_EQ(battle.look().texts(), texts);
        battle.tapSprite("yes");
        battle.runToPlay();

        battle.tapSprite("item3");
        battle.down(Battle::thumb);
        battle.move(Battle::thumb + Point{0, 50});
        battle.run(300ms * (round + 1));
        battle.up(Battle::thumb);
        battle.pause();
        battle.tapSprite("no");
        EXPECT_EQ(battle.runToHub(), 0U);
        objectCounts.push_back(battle.look().objectCount);
        battle.enter();
        EXPECT_EQ(battle.look().sprites("user").size() + battle.look().spritesStarting("mob").size(), 3U);
        EXPECT_FALSE(battle.look().picture("Res/UIs/range.png")) << "the last battle's zone";
    }
    EXPECT_EQ(objectCounts.front(), objectCounts.back());
    EXPECT_EQ(battle.savedFruit(), 0);
    EXPECT_EQ(battle.saved("gamefile.json")["item3"], Value(3));
    EXPECT_EQ(battle.saved("gamefile.json")["adsCount"], Value(4));
}

TEST(Battle, OneInFourGoesBackToALevelAlreadyReached) {
    // Each of the first levels has blocks of its own look, or none.
    Battle battle({}, {{"gamefile.json", R"({"level": 3})"}});
    std::map<int, int> played;
    for (int round = 0; round < 600; ++round) {
        const auto block = battle.look().sprite("tile");
        const auto& maps = shell::properties().table<Data::MapRow>();
        const auto map = std::ranges::find_if(maps, [&](const Data::MapRow& row) {
            return block ? row.seq == block->frame : row.blockCount.highest == 0;
        });
        ASSERT_NE(map, maps.end());
        ++played[map->level];
        battle.enter();
    }
    EXPECT_THAT(played, ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3)));
    EXPECT_NEAR(played[3], 500, 30);
    EXPECT_EQ(battle.saved("gamefile.json")["level"], Value(3));
}

TEST(Battle, AnItemIsPaidAtOnceAndRunsForItsTimeOfPlay) {
    Battle battle({}, {{"gamefile.json", R"({"item1": 0, "item3": 2})"}});
    battle.runToSprite("item3");
    battle.takeEvents();
    battle.tapSprite("item3");
    EXPECT_THAT(battle.takeSounds(), IsEmpty()) << "not yet ready for taps";
    battle.runToPlay();

    battle.tapSprite("item1");
    battle.tapSprite("item3");
    battle.tapSprite("item3");
    EXPECT_THAT(battle.takeSounds(), ElementsAre("error1", "button3", "error1"));
    EXPECT_EQ(battle.saved("gamefile.json")["item1"], Value(0));
    EXPECT_EQ(battle.saved("gamefile.json")["item3"], Value(1));

    const Millis use = shell::properties().getProperty(3, &Data::ItemRow::timegap);
    battle.key("q");
    battle.run(2 * use);
    battle.key("a");
    battle.run(use - 50ms);
    EXPECT_TRUE(battle.look().picture("Res/UIs/range.png"));
    battle.run(100ms);
    EXPECT_FALSE(battle.look().picture("Res/UIs/range.png"));
}

TEST(Battle, ItemTwoHalvesTheMobsPace) {
    Battle battle;
    battle.runToPlay();
    const auto longestStep = [&] {
        double longest = 0;
        for (int frame = 0; frame < 5; ++frame) {
            const Point before = battle.look().sprite("mob21").value().at();
            battle.run(framePeriod);
            longest = std::max(longest, distance(before, battle.look().sprite("mob21").value().at()));
        }
        return longest;
    };
    const double usual = 24 / shell::properties().getMob(21).speed * framePeriod.count();
    EXPECT_NEAR(longestStep(), usual, 1e-6);
    battle.tapSprite("item2");
    EXPECT_NEAR(longestStep(), usual / 2, 1e-6);
}

TEST(Battle, ThePadSteersFromLeavingItsDeadZoneUntilAnyFingerLifts) {
    Battle battle({.platformName = "android"});
    battle.runToPlay();
    // The camera stays on the character at first, so its steps show as the ground's.
    const auto isWalking = [&] {
        const auto ground = [&] { return battle.look().objects.at(1).at(); };
        battle.run(50ms);
        const Point before = ground();
        battle.run(framePeriod);
        return ground() != before;
    };
    const auto steer = [&](double down) {
        battle.down(Battle::thumb);
        battle.move(Battle::thumb + Point{0, down});
    };

    steer(20);
    EXPECT_TRUE(battle.look().sprite("dpad"));
    EXPECT_FALSE(isWalking());
    battle.move(Battle::thumb + Point{0, 30});
    battle.move(Battle::thumb);
    EXPECT_TRUE(isWalking());
    battle.tap({300, 300}, 2);
    EXPECT_FALSE(isWalking());
    EXPECT_FALSE(battle.look().sprite("dpad"));

    steer(-30);
    EXPECT_TRUE(isWalking());
    battle.system();
    EXPECT_FALSE(isWalking());

    const Point pause = battle.look().sprite("pause").value().at();
    battle.down(pause);
    battle.move(Battle::thumb);
    battle.move(pause);
    battle.up(pause);
    EXPECT_FALSE(battle.isBoardUp()) << "the finger slid off the button";
}

TEST(Battle, AFingerLiftedFromThePauseButtonInTheResultPhaseDoesNotPause) {
    Battle battle;
    const Point pause = battle.runToSprite("pause").at();
    battle.down(pause);
    battle.runToSound("result1");
    battle.up(pause);
    EXPECT_FALSE(battle.isBoardUp());
    EXPECT_EQ(battle.runToHub(), 0U);
}

TEST(Battle, AnAnswerThatComesAfterThePauseHasEndedIsDropped) {
    Battle battle;
    battle.runToPlay();
    battle.pause();
    battle.tapSprite("no");
    battle.key("a");
    battle.run(2000ms);
    EXPECT_EQ(battle.scene(), "Scenes.Game");
    EXPECT_TRUE(battle.look().sprite("pause"));
}

TEST(Battle, ABoardLeftUpByAKeyGoesWithItsBackdropWhenPlayEnds) {
    Battle battle;
    battle.key("q");
    battle.key("a");
    battle.run(1000ms);
    EXPECT_TRUE(battle.isBoardUp());

    battle.runToSound("result1");
    EXPECT_FALSE(battle.isBoardUp());
    battle.key("q");
    EXPECT_FALSE(battle.isBoardUp());
    EXPECT_EQ(battle.runToHub(), 0U);
}

} // namespace
