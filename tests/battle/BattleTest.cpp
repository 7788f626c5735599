/*
 * Plays battles from their intro to the return to the hub and checks what a player would see, hear
 * and find saved. A fixture starts the program with a blank hub, enters the battle, and offers
 * steps that run until a picture, a sound or a scene comes; the tests chain these with touches,
 * keys and looks at the screen. Recorded sounds and events are emptied as they are read, so the
 * order of runs, clears and checks decides what a check sees. The last test builds its own program
 * instead, to reach the battle's manager directly.
 */
#include "apps/game/Game.h"
#include "battle/Games/GameManager.h"
#include "shell/Scenes/SceneShell.h"
#include "shell/Services.h"
#include "support/BlankScene.h"
#include "support/Play.h"

#include <gmock/gmock.h>
#include <span>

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

    // The battle is already entered when the constructor returns, so a test begins at the intro.
    // Saved files go in with the program, ahead of that battle, so a level or a stock given here
    // counts from the start.
    explicit Battle(drive::DeviceTraits traits = {}, const support::Files& saved = {})
        : Play(support::programOf(addScenes), std::move(traits), saved) {
        enter();
    }

    // Serves for the first battle and for later ones. It needs no stop at the hub: called during a
    // battle, it puts a new one in its place.
    void enter() {
        dispatch([] { gotoScene("Scenes.Game"); });
    }

    /// Until the item buttons take taps.
    void runToPlay() {
        // The pause button shows when play begins, and the item buttons ignore taps for one second
        // after that. What was recorded up to then is dropped, so that a later check hears just
        // what the test itself causes.
        runToSprite("pause");
        run(1000ms);
        takeEvents();
    }

    // Takes the whole record of sounds, not just the key asked for. Two calls in a row for sounds
    // of the same moment would find the first and miss the second.
    bool hears(const std::string& key) { return std::ranges::count(takeSounds(), key) > 0; }

    // Three minutes leave room for a level's whole clock. On a timeout the test is marked as
    // failed but goes on.
    void runToSound(const std::string& key) {
        EXPECT_TRUE(runUntil([&] { return hears(key); }, 3min)) << "never heard " << key;
    }

    // A place on the screen, which shifts with the camera; heroInArena gives the one to compare
    // over time. The value call throws if no character is shown.
    Point hero() const { return look().sprite("user").value().at(); }

    /// Steers for the nearest sprite of a family that is not in ice, until a sound is heard. The finger stays down
    /// when asked to.
    void chaseUntil(std::string_view prefix, const std::string& sound, bool isLifted = true) {
        // The finger comes down once and is then moved at every step, so the whole chase is one
        // unbroken hold of the pad.
        down(thumb);
        const auto step = [&] {
            // One look serves the mobs and the ice alike, so both come from the same frame and
            // their places can be compared.
            const drive::Look seen = look();
            auto targets = seen.spritesStarting(prefix);
            std::erase_if(targets, [&](const drive::Seen& target) {
                // Ice lies on the very spot of the mob it holds, so a distance below 1 marks that
                // mob as frozen and no longer worth chasing.
                const auto isOn = [&](const drive::Seen& ice) { return distance(ice.at(), target.at()) < 1; };
                // The tally shows small pictures of the same fruit family. Without this width
                // limit the character would be steered towards the counters instead of the fruit
                // on the ground.
                const bool isInTally = target.box.width < 33;
                return isInTally || std::ranges::any_of(seen.sprites("ice"), isOn);
            });
            const Point from = hero();
            const auto nearest = std::ranges::min_element(
                targets, {}, [&](const drive::Seen& each) { return distance(each.at(), from); });
            // With no target left the finger stays where it is and the character keeps its last
            // heading until the sound comes.
            if (nearest != targets.end()) {
                // The pull is 50 from where the finger came down, well outside the pad's dead
                // zone, so just the angle matters: a target straight to the right puts the finger
                // at (150, 450).
                move(thumb + polar(50, (nearest->at() - from).angle()));
            }
            return hears(sound);
        };
        EXPECT_TRUE(runUntil(step)) << "never heard " << sound;
        // A test that needs the steering to outlast the sound passes false and must lift the
        // finger at the thumb point itself.
        if (isLifted) {
            up(thumb);
        }
    }

    /// Where the character is in the arena, which moves under the camera.
    Point heroInArena() const { return hero() - look().objects.at(1).at(); }

    // The wait lets the board come up far enough for its yes and no buttons to be tapped next.
    void pause() {
        tapSprite("pause");
        run(600ms);
    }

    // The board is known by its caption in the current language, so the check works whatever
    // language the battle runs in.
    bool isBoardUp() const { return look().text(shell::script("pausetext")).has_value(); }

    /// Whatever stays on the screen once the hub has come, but for the battle's ground behind it.
    std::size_t runToHub() {
        // The scene's name changes as the cross-fade starts. The two runs look at it after 400 ms,
        // when it must still be going, and after 500 ms, when it must be over, so the call ends
        // half a second after the hub has come.
        runToScene("Scenes.Map");
        run(400ms);
        EXPECT_GT(look().animationCount, 0U) << "the cross-fade takes half a second";
        run(100ms);
        EXPECT_EQ(look().animationCount, 0U);
        // The ground is the one object taken off, so 0 means that nothing else was left behind.
        // Were the screen quite empty, the unsigned result would wrap to a huge number and fail a
        // check against 0.
        return look().objects.size() - 1;
    }

    // Adds up the stocks of all kinds of fruit as they stand in the file. A negative entry counts
    // as none: -1, 2 and 0 give 2.
    int savedFruit() const {
        int sum = 0;
        const Value stocks = saved("fruitfile.json");
        for (const Value& stock : stocks.items()) {
            sum += std::max(0, stock.whole().value());
        }
        return sum;
    }

private:
    // Static, so that the constructor can hand it over as a plain function. The blank scene takes
    // the very name that runToHub waits for.
    static void addScenes() {
        shell::initDataManager();
        shell::addScene("Scenes.Map", std::make_unique<support::BlankScene>());
        apps::addGameScene();
    }
};

// Follows a whole battle on two screen shapes and in two languages: banner, chase, fruit, tally,
// hub. Each stage starts from the state that the one before left, so the order of the steps
// matters.
TEST(Battle, AFullFreezeGivesFruitThatIsSavedAndTallied) {
    for (const auto& [screen, language] : {std::pair{Size{1136, 640}, "en"}, {Size{1024, 768}, "ko"}}) {
        Battle battle({.size = screen, .language = language});
        EXPECT_TRUE(battle.look().text("0/2"));
        EXPECT_TRUE(battle.hears("startGame1"));
        // Taken before anything runs, because the banner's two seconds are measured from here:
        // half way across after 1000 ms, gone and replaced by the pause button after 2000 ms.
        const Millis ready = battle.time();
        battle.run(1000ms);
        const std::string banner = language == std::string("en") ? "introEN" : "introKO";
        const drive::Seen intro = battle.look().sprite(banner).value();
        EXPECT_NEAR(intro.at().x, shell::meta().x0, 5) << "half way across";
        EXPECT_NEAR(intro.box.height, 12 * shell::meta().tileSize, 1e-6);
        battle.runToSprite("pause");
        EXPECT_NEAR((battle.time() - ready).count(), 2000, 40) << "the banner's time";
        battle.runToPlay();

        battle.chaseUntil("mob", "result1");
        // The level's clock is a minute, so an end before 55 s shows that freezing both mobs ended
        // the phase and not the time running out.
        EXPECT_LT(battle.time(), 55s);
        // The score and the clock are gone once the result phase begins.
        EXPECT_THAT(battle.look().texts(), IsEmpty());
        EXPECT_TRUE(battle.runUntil([&] { return battle.look().spritesStarting("fruit").size() >= 2; }, 5s));
        EXPECT_THAT(battle.look().sprites("fruit4"), Not(IsEmpty()));

        // The first catch is saved at once, before the tally; the second equals the two frozen
        // mobs and ends the phase.
        battle.chaseUntil("fruit", "fruit1");
        EXPECT_EQ(battle.savedFruit(), 1);
        EXPECT_THAT(battle.look().texts(), ElementsAre("1"));
        battle.chaseUntil("fruit", "endResult1");
        EXPECT_EQ(battle.savedFruit(), 2);
        EXPECT_GE(battle.saved("missionfile.json").items().at(0)["count"].number(), 1);

        const Millis tallyStart = battle.time();
        // At this moment the texts on screen are the tally's counters, one for each kind of fruit
        // caught, so their number gives the number of kinds.
        const double kinds = static_cast<double>(battle.look().texts().size());
        EXPECT_EQ(battle.runToHub(), 0U);
        // Every kind takes 700 ms, then come 2000 ms more and the 500 ms that runToHub spends on
        // the cross-fade. One kind makes 3200 ms, two make 3900 ms.
        EXPECT_NEAR((battle.time() - tallyStart).count(), kinds * 700 + 2000 + 500, 20);
        EXPECT_EQ(battle.saved("gamefile.json")["gameCount"], Value(1));
    }
}

// Lets the clock of a late level run down untouched, then holds the way to the hub open until the
// ad is closed.
TEST(Battle, TheTimeRunsOutAfterThreeWarningsAndADueInterstitialShows) {
    // On a crowded level, standing still does not freeze every mob by chance.
    Battle battle({},
                  {{"optionfile.json", R"({"consent": "not"})"}, {"gamefile.json", R"({"level": 40, "adsCount": 1})"}});
    // The clock is the second text on the screen and reads minutes, a colon and two digits. From
    // "1:30", stoi stops at the colon and gives 1, and the part from the third character gives 30.
    // This holds for a single digit of minutes.
    const std::string clock = battle.look().texts().at(1);
    const Millis length = std::chrono::minutes(std::stoi(clock)) + std::chrono::seconds(std::stoi(clock.substr(2)));
    battle.runToSprite("pause");
    const Millis start = battle.time();

    // The picture's frame is the number shown. With a clock of 60 s, the 3 comes at 55.97 s, when
    // 4.03 s are left and the gauge reads 0:04; the 1 comes at 57.97 s with the gauge at 0:02.
    for (const int number : {3, 2, 1}) {
        battle.runToSound("warning1");
        const drive::Seen warning = battle.look().picture("Res/UIs/warn.png").value();
        EXPECT_EQ(warning.frame, number);
        EXPECT_NEAR(warning.box.width, 7 * shell::meta().tileSize, 1e-6);
        EXPECT_NEAR((battle.time() - start).count(), (length - 1030ms - number * 1s).count(), 20) << number;
        EXPECT_TRUE(battle.look().text("0:0" + std::to_string(number + 1))) << "rounded down";
    }
    battle.runToSound("result1");
    // Play ends one second short of the full length, a second after the last warning, give or take
    // the 30 ms.
    EXPECT_NEAR((battle.time() - start).count(), (length - 1s).count(), 20);

    // Each call takes the ad events gathered so far, so the condition turns true in the step in
    // which the show request arrives.
    const auto isAdShown = [&] { return testing::Value(battle.take("ad"), Contains(testing::HasSubstr("show"))); };
    ASSERT_TRUE(battle.runUntil(isAdShown, 15s));
    // Three seconds with the ad open must not lead to the hub; the battle scene waits until the
    // closing is reported.
    battle.run(3000ms);
    EXPECT_EQ(battle.scene(), "Scenes.Game");
    battle.ad(AdEvent::closed);
    EXPECT_EQ(battle.runToHub(), 0U);
    EXPECT_GE(battle.saved("gamefile.json")["adsCount"].number(), 4);

    // The next battle warns again.
    battle.enter();
    // Starting again at 3 shows that the count of warnings given does not carry over from the
    // battle before.
    battle.runToSprite("pause");
    battle.runToSound("warning1");
    EXPECT_EQ(battle.look().picture("Res/UIs/warn.png").value().frame, 3);
}

// Does the same round twice: pause, resume, use an item, steer, pause, leave. Whatever a battle
// failed to release would make the second object count differ from the first.
TEST(Battle, APauseStopsTheClockAndLeavingKeepsNothingAliveAndRefundsNothing) {
    Battle battle({}, {{"gamefile.json", R"({"item3": 5})"}});
    std::vector<std::size_t> objectCounts;
    for (int round = 0; round < 2; ++round) {
        battle.runToPlay();
        battle.pause();
        // The texts include the running clock, so equal texts after five seconds show that it
        // stood still.
        const Strings texts = battle.look().texts();
        battle.run(5000ms);
        EXPECT_EQ(battle.look().texts(), texts);
        battle.tapSprite("yes");
        battle.runToPlay();

        battle.tapSprite("item3");
        battle.down(Battle::thumb);
        battle.move(Battle::thumb + Point{0, 50});
        // The second round steers twice as long as the first, 600 ms against 300 ms, so the rounds
        // do not end in the same state.
        battle.run(300ms * (round + 1));
        battle.up(Battle::thumb);
        battle.pause();
        // A coin flow still queued goes to the analytics as the battle ends.
        battle.dispatch([] { shell::user().addSend({.amount = 5, .currency = "coin", .itemType = "test"}); });
        battle.tapSprite("no");
        EXPECT_EQ(battle.runToHub(), 0U);
        EXPECT_THAT(battle.take("resource"), ElementsAre(testing::HasSubstr("test")));
        objectCounts.push_back(battle.look().objectCount);
        battle.enter();
        // One character and the first level's two mobs make 3; a higher number would mean units
        // left from the last battle.
        EXPECT_EQ(battle.look().sprites("user").size() + battle.look().spritesStarting("mob").size(), 3U);
        EXPECT_FALSE(battle.look().picture("Res/UIs/range.png")) << "the last battle's zone";
    }
    EXPECT_EQ(objectCounts.front(), objectCounts.back());
    EXPECT_EQ(battle.savedFruit(), 0);
    // Each round spends one, and leaving gives nothing back: 5 - 1 - 1 = 3.
    EXPECT_EQ(battle.saved("gamefile.json")["item3"], Value(3));
    EXPECT_EQ(battle.saved("gamefile.json")["adsCount"], Value(4));
}

// Compares a snapshot of everything a control can change before and after using it, first under
// the board, then in the buttons' first second, then in full play.
TEST(Battle, NoControlTakesATapUnderThePauseBoardAndEachWorksOnceItIsAnswered) {
    Battle battle({}, {{"gamefile.json", R"({"item1": 1, "item2": 1, "item3": 1})"}});
    battle.runToPlay();
    // The places are read now, while the buttons are on screen, because under the board there may
    // be no sprite left to ask for them.
    const auto placeOf = [&](std::string_view sequence) { return battle.look().sprite(sequence).value().at(); };
    struct Control {
        std::string_view name;
        Point at;
        bool isHeld = false; ///< Pressed and moved, as a steering finger is, before it is lifted.
    };
    // The pause button stands last for a reason: in the final loop it raises the board, which
    // would block any control used after it.
    const std::array<Control, 5> controls{{{"item1", placeOf("item1")},
                                           {"item2", placeOf("item2")},
                                           {"item3", placeOf("item3")},
                                           {"pad", Battle::thumb, true},
                                           {"pause", placeOf("pause")}}};
    // Whatever a control changes: the stocks, the pad, the board, and the sounds that go with them.
    const auto state = [&](bool hasPad) {
        // Reading the sounds empties the record, so each snapshot covers the time since the last
        // clearing.
        return std::tuple{battle.saved("gamefile.json"), hasPad, battle.isBoardUp(), battle.takeSounds()};
    };
    const auto use = [&](const Control& control) {
        const Point end = control.isHeld ? control.at + Point{0, 50} : control.at;
        // Cleared first, so that the snapshot holds just the sounds of this one use.
        battle.takeEvents();
        battle.down(control.at);
        if (control.isHeld) {
            battle.move(end);
            battle.run(100ms);
        }
        // Looked up before the finger lifts, as lifting it takes the pad away again.
        const bool hasPad = battle.look().sprite("dpad").has_value();
        battle.up(end);
        return state(hasPad);
    };

    // Long enough into the pause for the buttons to have taken taps, had they stayed.
    battle.pause();
    battle.run(1000ms);
    battle.takeEvents();
    // The reference for this stage, with no pad and no sounds: a control that does nothing must
    // give an equal snapshot.
    const auto paused = state(false);
    for (const Control& control : controls) {
        EXPECT_EQ(use(control), paused) << control.name;
    }

    // The buttons come back with the play; the three item buttons take taps a second later.
    battle.tapSprite("yes");
    battle.runToSprite("pause");
    battle.takeEvents();
    // A new reference, because the board is gone now and the earlier one would differ on that
    // account alone.
    const auto playing = state(false);
    for (const Control& control : std::span(controls).first(3)) {
        EXPECT_EQ(use(control), playing) << control.name << " takes a tap as it comes back";
    }
    battle.run(1000ms);
    for (const Control& control : controls) {
        EXPECT_NE(use(control), playing) << control.name << " does nothing even in play";
    }
}

// A finger belongs to the phase in which it came down. One that landed in the intro stays without
// effect in play, however it moves, until it is lifted and put down again.
TEST(Battle, NothingSteersBeforePlayAndAFingerHeldThroughTheIntroNeverGetsThePad) {
    Battle battle;
    const Point start = battle.heroInArena();
    battle.down(Battle::thumb);
    battle.move(Battle::thumb + Point{0, 50});
    battle.run(500ms);
    EXPECT_FALSE(battle.look().sprite("dpad"));

    battle.runToSprite("pause");
    // Three directions, each long enough to leave the dead zone, so that a missing pad cannot be
    // put down to too small a move.
    for (const Point to : {Point{0, 60}, {60, 0}, {0, -60}}) {
        battle.move(Battle::thumb + to);
        battle.run(100ms);
        EXPECT_FALSE(battle.look().sprite("dpad")) << "play began after the finger came down";
    }
    EXPECT_EQ(battle.heroInArena(), start);
    battle.up(Battle::thumb);

    battle.down(Battle::thumb);
    battle.move(Battle::thumb + Point{0, 50});
    battle.run(100ms);
    EXPECT_TRUE(battle.look().sprite("dpad"));
    EXPECT_NE(battle.heroInArena(), start) << "a finger that comes down in play steers";
}

// A quarter of the battles draw a level from 1 up to the one reached, which may be the current one
// again. Of 600 battles at level 3, 450 go there directly and about 150 / 3 = 50 more by the draw,
// hence 500.
TEST(Battle, OneInFourGoesBackToALevelAlreadyReached) {
    // Each of the first levels has blocks of its own look, or none.
    Battle battle({}, {{"gamefile.json", R"({"level": 3})"}});
    std::map<int, int> played;
    for (int round = 0; round < 600; ++round) {
        const auto block = battle.look().sprite("tile");
        const auto& maps = shell::properties().table<Data::MapRow>();
        // Works out the level from what is on screen: the block's frame is matched to a row's seq,
        // and a screen without blocks to the row whose block count can be no higher than 0.
        const auto map = std::ranges::find_if(maps, [&](const Data::MapRow& row) {
            return block ? row.seq == block->frame : row.blockCount.highest == 0;
        });
        // Stops the test here, since the next line reads through the iterator.
        ASSERT_NE(map, maps.end());
        ++played[map->level];
        battle.enter();
    }
    EXPECT_THAT(played, ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3)));
    EXPECT_NEAR(played[3], 500, 30);
    // Playing an earlier level again leaves the saved progress alone.
    EXPECT_EQ(battle.saved("gamefile.json")["level"], Value(3));
}

// Covers an item's whole life: the wait before taps count, payment, refusal, the blinking and the
// end, which is measured in time of play and not in time passed.
TEST(Battle, AnItemIsPaidAtOnceAndRunsForItsTimeOfPlay) {
    Battle battle({}, {{"gamefile.json", R"({"item1": 0, "item3": 2})"}});
    battle.runToSprite("item3");
    battle.takeEvents();
    // On an arc about the lower right corner, with half the arena showing through.
    std::vector<Point> bases;
    for (const drive::Seen& base : battle.look().sprites("base")) {
        bases.push_back(base.at());
        EXPECT_EQ(base.alpha, 0.5);
    }
    // Sorted from left to right, so that the checks do not hang on drawing order. The front is
    // then item 1's base and the back item 3's.
    std::ranges::sort(bases, {}, &Point::x);
    EXPECT_EQ(bases, (std::vector<Point>{{600, 544}, {648, 400}, {792, 352}}));

    // The waits add up: taps fall at 0, 960 and 1020 ms after the buttons show, and just the last
    // one makes a sound.
    for (const auto& [wait, sounds] : {std::pair{0ms, 0U}, {960ms, 0U}, {60ms, 1U}}) {
        battle.run(wait);
        battle.tapSprite("item1");
        EXPECT_EQ(battle.takeSounds().size(), sounds) << "taps count a second after the buttons show";
    }
    battle.runToPlay();

    battle.tapSprite("item1");
    battle.tapSprite("item3");
    battle.tapSprite("item3");
    // Item 1 has no stock and is refused. The first tap on item 3 is paid, the second is refused
    // because a use is running, so the stock goes from 2 to 1 and not to 0.
    EXPECT_THAT(battle.takeSounds(), ElementsAre("error1", "button3", "error1"));
    EXPECT_EQ(battle.saved("gamefile.json")["item1"], Value(0));
    EXPECT_EQ(battle.saved("gamefile.json")["item3"], Value(1));
    // Finds a stock's number by its place, 12 right of and below the base's centre, with a
    // tolerance of 4. It gives "none" when no text is there, which then shows up in the failed
    // check.
    const auto countBy = [&](Point base) {
        const auto objects = battle.look().objects;
        const auto count = std::ranges::find_if(objects, [&](const drive::Seen& seen) {
            return seen.kind == "text" && distance(seen.at(), base + Point{12, 12}) < 4;
        });
        return count == objects.end() ? "none" : count->text;
    };
    EXPECT_EQ(countBy(bases.front()), "0");
    EXPECT_EQ(countBy(bases.back()), "1");

    // The running item's picture blinks once a second.
    const Millis tapped = battle.time();
    // Pairs of opacity and time, so the smallest pair is the faintest moment. A frame without the
    // picture counts as opacity 0.
    std::vector<std::pair<double, Millis>> faintest;
    while (battle.time() < tapped + 1000ms) {
        const auto item = battle.look().sprite("item3");
        faintest.emplace_back(item ? item->alpha : 0, battle.time() - tapped);
        battle.run(framePeriod);
    }
    // Half way through a blink of one second the picture is at its faintest.
    EXPECT_NEAR(std::ranges::min(faintest).second.count(), 500, 20);
    const Millis played = battle.time() - tapped;

    const Millis use = shell::properties().getProperty(3, &Data::ItemRow::timegap);
    battle.key("q");
    // Twice the item's time passes while paused; if the pause counted, the zone would be gone at
    // the next check.
    battle.run(2 * use);
    battle.key("a");
    // Takes off the part already played. Had the use been 5 s with 1 s played, this would run 3950
    // ms to a point 50 ms before the end, and the next run would go 50 ms past it.
    battle.run(use - played - 50ms);
    EXPECT_TRUE(battle.look().picture("Res/UIs/range.png"));
    battle.run(100ms);
    EXPECT_FALSE(battle.look().picture("Res/UIs/range.png"));
}

// Nobody steers here, so the camera rests and a mob's step on the screen is its step in the arena.
TEST(Battle, ItemTwoHalvesTheMobsPace) {
    Battle battle;
    battle.runToPlay();
    // A step can come out shorter when the mob turns or meets something, so the longest of five
    // frames stands for its undisturbed pace.
    const auto longestStep = [&] {
        double longest = 0;
        for (int frame = 0; frame < 5; ++frame) {
            const Point before = battle.look().sprite("mob21").value().at();
            battle.run(framePeriod);
            longest = std::max(longest, distance(before, battle.look().sprite("mob21").value().at()));
        }
        return longest;
    };
    // The speed value is the time in milliseconds for 24 units of way, so a larger value means a
    // slower mob. At 480 it would cover 24 / 480 = 0.05 units a millisecond.
    const double usual = 24 / shell::properties().getMob(21).speed * framePeriod.count();
    EXPECT_NEAR(longestStep(), usual, 1e-6);
    battle.tapSprite("item2");
    EXPECT_NEAR(longestStep(), usual / 2, 1e-6);
}

// Cuts a use off half way, leaves, and checks in the next battle that the item is free at once and
// then runs for its full time, for all three items in turn.
TEST(Battle, AUseCutShortByTheEndOfABattleLeavesTheNextOneAWholeUse) {
    // A crowded level, where standing still does not freeze every mob by chance.
    Battle battle({}, {{"gamefile.json", R"({"level": 40, "item1": 9, "item2": 9, "item3": 9})"}});
    const auto leave = [&] {
        battle.pause();
        battle.tapSprite("no");
        battle.runToHub();
        // As purchases on the hub would.
        battle.dispatch([] {
            // Fills the stocks up again, so that the uses spent so far do not show and all three
            // counters must read 9 in the next battle.
            for (int item = 1; item <= 3; ++item) {
                shell::user().setGame(Data::GameRecord::item(item), 9);
            }
        });
        battle.enter();
        battle.runToSprite("pause");
        const std::vector<drive::Seen> shown = battle.look().objects;
        EXPECT_EQ(std::ranges::count(shown, std::string("9"), &drive::Seen::text), 3) << "the stocks as saved";
        battle.takeEvents();
        // A tap within the buttons' first second must stay without effect here too; if it started
        // a use, the checks after leaving would fail.
        battle.tapSprite("item1");
        EXPECT_THAT(battle.takeSounds(), IsEmpty()) << "taps count a second after the buttons show";
        battle.runToPlay();
    };
    battle.runToPlay();
    for (int item = 1; item <= 3; ++item) {
        SCOPED_TRACE(item);
        const std::string name = "item" + std::to_string(item);
        // Whether a tap starts a use; it is refused while one runs.
        const auto isTaken = [&] {
            battle.tapSprite(name);
            const Strings heard = battle.takeSounds();
            EXPECT_EQ(std::ranges::count(heard, "button3") + std::ranges::count(heard, "error1"), 1);
            return std::ranges::count(heard, "button3") == 1;
        };
        const Millis use = shell::properties().getProperty(item, &Data::ItemRow::timegap);
        EXPECT_TRUE(isTaken());
        battle.run(use / 2);
        leave();

        EXPECT_TRUE(isTaken()) << "nothing runs on from the last battle";
        // Refused 50 ms before the end and taken 50 ms after it. Had the half left over from the
        // last battle ended this use early, the first of these taps would be taken.
        battle.run(use - 50ms);
        EXPECT_FALSE(isTaken()) << "a whole use";
        battle.run(100ms);
        EXPECT_TRUE(isTaken());
        // Leaves with a use just begun, so the next item starts in a fresh battle with full
        // stocks.
        leave();
    }
}

// Follows the pad through its states: down but resting, steering, ended by another finger, and not
// started at all from places that belong to buttons.
TEST(Battle, ThePadSteersFromLeavingItsDeadZoneUntilAnyFingerLifts) {
    Battle battle({.platformName = "android"});
    battle.runToPlay();
    // The camera stays on the character at first, so its steps show as the ground's.
    const auto isWalking = [&] {
        const auto ground = [&] { return battle.look().objects.at(1).at(); };
        // Gives the steering a moment to act or to die down before two neighbouring frames are
        // compared.
        battle.run(50ms);
        const Point before = ground();
        battle.run(framePeriod);
        return ground() != before;
    };
    const auto steer = [&](double down) {
        battle.down(Battle::thumb);
        battle.move(Battle::thumb + Point{0, down});
    };

    // A pull of 20 stays within the dead zone: the pad shows, but its cursor stays in the middle
    // and nobody walks.
    steer(20);
    EXPECT_EQ(battle.look().sprite("dpad").value().at(), Battle::thumb);
    EXPECT_EQ(battle.look().sprite("cursor").value().at(), Battle::thumb);
    EXPECT_FALSE(isWalking());
    battle.move(Battle::thumb + Point{0, 30});
    EXPECT_EQ(battle.look().sprite("cursor").value().at(), (Battle::thumb + Point{0, 24})) << "held at the rim";
    // Back in the middle, the character still walks: the dead zone counts just until it is left
    // for the first time.
    battle.move(Battle::thumb);
    EXPECT_TRUE(isWalking());
    // A second finger's tap elsewhere ends the steering, although the first finger has not been
    // lifted.
    battle.tap({300, 300}, 2);
    EXPECT_FALSE(isWalking());
    EXPECT_FALSE(battle.look().sprite("dpad"));

    steer(-30);
    EXPECT_TRUE(isWalking());
    battle.system();
    EXPECT_FALSE(isWalking());

    // The item buttons' areas do not steer, not even beyond their pictures.
    const Point item = battle.look().sprite("base").value().at();
    // This point lies on the base but off the item's picture, which sits above and to the left of
    // the base's centre.
    battle.down(item + Point{0, 40});
    battle.move(item);
    EXPECT_FALSE(isWalking());
    battle.up(item);

    const Point pause = battle.look().sprite("pause").value().at();
    battle.down(pause);
    // Sliding off gives up the press for good: coming back to the button before lifting does not
    // bring it back.
    battle.move(Battle::thumb);
    battle.move(pause);
    battle.up(pause);
    EXPECT_FALSE(battle.isBoardUp()) << "the finger slid off the button";
}

// A safe area 400 high on a screen 640 high leaves margins at the top and the bottom. Entering a
// second time checks that the bars are put up anew.
TEST(Battle, BlackBarsCoverTheMarginsThatTheArenasTilesDoNotReach) {
    Battle battle({.safe = Size{1136, 400}});
    // In every battle, not only the first.
    for (int round = 0; round < 2; ++round) {
        battle.runToPlay();
        std::vector<Box> bars;
        for (const drive::Seen& seen : battle.look().objects) {
            // Bars are as wide as the screen but not as high, which keeps full-screen rectangles
            // such as a backdrop out of the list.
            if (seen.kind == "rect" && seen.box.width == 1136 && seen.box.height < 640) {
                bars.push_back(seen.box);
            }
        }
        // Boxes are given by their centre: a bar at 16 with height 32 covers 0 to 32, the one at
        // 624 covers 608 to 640, and 576 stay open between them.
        EXPECT_EQ(bars, (std::vector<Box>{{320, 16, 1136, 32}, {320, 624, 1136, 32}})) << round;
        battle.pause();
        battle.tapSprite("no");
        battle.runToHub();
        battle.enter();
    }
}

TEST(Battle, AFingerThatSteersAsTheResultPhaseBeginsGoesOnSteering) {
    Battle battle;
    battle.runToPlay();
    // Passing false keeps the finger down over the change of phase, which is the case under test.
    battle.chaseUntil("mob", "result1", false);
    const Point before = battle.heroInArena();
    battle.run(100ms);
    EXPECT_GT(distance(battle.heroInArena(), before), 20);
    EXPECT_TRUE(battle.look().sprite("dpad"));
    battle.up(Battle::thumb);
    const Point stopped = battle.heroInArena();
    battle.run(100ms);
    EXPECT_EQ(battle.heroInArena(), stopped);

    // The finger stays down until the phase ends on its own, so the pad must go because of the
    // tally and not because of a lift.
    battle.down(Battle::thumb);
    battle.runToSound("endResult1");
    EXPECT_FALSE(battle.look().sprite("dpad")) << "the tally hides it";
}

// The press begins in play and ends in the result phase. What counts is the phase at the lift, so
// no board comes up and the way to the hub is not held up.
TEST(Battle, AFingerLiftedFromThePauseButtonInTheResultPhaseDoesNotPause) {
    Battle battle;
    const Point pause = battle.runToSprite("pause").at();
    battle.down(pause);
    battle.runToSound("result1");
    battle.up(pause);
    EXPECT_FALSE(battle.isBoardUp());
    EXPECT_EQ(battle.runToHub(), 0U);
}

// The no is tapped first, but the key ends the pause before that answer takes effect. The battle
// must then go on and not leave for the hub two seconds later.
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
    // The first key pauses during the intro and the second resumes at once, which sets play going
    // again with the board still up.
    battle.key("q");
    battle.key("a");
    battle.run(1000ms);
    EXPECT_TRUE(battle.isBoardUp());

    battle.runToSound("result1");
    EXPECT_FALSE(battle.isBoardUp());
    // In the result phase the same key brings up no board.
    battle.key("q");
    EXPECT_FALSE(battle.isBoardUp());
    EXPECT_EQ(battle.runToHub(), 0U);
}

TEST(Battle, APauseHoldsTheArenaStillAndLeavingFromItLeavesTheNextBattleNoSteering) {
    Battle battle;
    battle.runToPlay();
    battle.down(Battle::thumb);
    battle.move(Battle::thumb + Point{50, 0});
    battle.run(200ms);
    // What moves in the arena: the ground under the camera, the character and the mobs.
    const auto arena = [&] {
        std::vector<Point> places{battle.look().objects.at(1).at(), battle.heroInArena()};
        for (const drive::Seen& mob : battle.look().spritesStarting("mob")) {
            places.push_back(mob.at());
        }
        return places;
    };
    // Paused by key, because the finger must stay down on the pad through the pause and steer
    // again right after it.
    battle.key("q");
    const auto paused = arena();
    battle.run(3000ms);
    EXPECT_EQ(arena(), paused);
    battle.key("a");
    battle.run(100ms);
    EXPECT_NE(arena(), paused) << "it walks on at once";

    // The finger that steered is lifted on the board, and the battle is left.
    battle.key("q");
    battle.run(600ms);
    // Lifted under the board, where the pad is not in play. If that lift were lost, the character
    // of the next battle would set off by itself.
    battle.up(Battle::thumb);
    battle.tapSprite("no");
    battle.runToHub();
    battle.enter();
    battle.runToPlay();
    const Point start = battle.heroInArena();
    battle.run(500ms);
    EXPECT_EQ(battle.heroInArena(), start) << "nobody steers";
}

// Pauses before the banner has crossed the screen and leaves from there. The low safe area brings
// in the bars, so both have to be gone at the hub.
TEST(Battle, ABattleLeftWhileItsBannerSlidesTakesTheBannerAndTheBarsWithIt) {
    Battle battle({.safe = Size{1136, 400}});
    battle.key("q");
    battle.run(600ms);
    battle.tapSprite("no");
    EXPECT_EQ(battle.runToHub(), 0U);
}

// The chase moves the character and the camera and uses up time and mobs, so each value checked in
// the next battle is one that the first had changed.
TEST(Battle, TheNextBattleStartsFromItsOwnCountsAndCentre) {
    Battle battle;
    battle.runToPlay();
    battle.chaseUntil("mob", "result1");
    battle.runToHub();
    battle.enter();
    EXPECT_TRUE(battle.look().text("0/2"));
    EXPECT_TRUE(battle.look().text("1:00"));
    EXPECT_EQ(battle.hero(), shell::meta().centre()) << "the camera starts on the arena's centre";
}

// Works out each place from the layout's own measures and not from fixed numbers, so the same
// checks hold on both screens.
TEST(Battle, ItsButtonsPadAndGaugesTakeTheirPlacesAndSizesFromTheLayout) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        Battle battle({.size = screen});
        battle.runToPlay();
        const auto& meta = shell::meta();
        const double unit = meta.unitSize;
        const double side = 2 * meta.tileSize;
        const Box& safe = meta.pos.screen;
        const drive::Look look = battle.look();
        const auto near = [](Point a, Point b) { return distance(a, b) < 1e-6; };
        // Looks a thing up by its kind and exact centre, so finding it already proves its place.
        // The copy that comes back is empty if nothing is there.
        const auto objectAt = [&](std::string_view kind, Point at) {
            const auto found = std::ranges::find_if(
                look.objects, [&](const drive::Seen& seen) { return seen.kind == kind && near(seen.at(), at); });
            return found == look.objects.end() ? std::optional<drive::Seen>{} : std::optional(*found);
        };

        // The item buttons on an arc about a point four units in from the safe area's lower right corner.
        const Point pivot{safe.right() - 4 * unit, safe.bottom() - 4 * unit};
        const std::array<Point, 3> offsets{Point{-1, 0}, {-0.75, -0.75}, {0, -1}};
        for (int item = 1; item <= 3; ++item) {
            // With a unit of 24 and a tile of 32, the pivot is (792, 544) and the radius 3 * 64 =
            // 192 on a screen whose safe corner is (888, 640). Item 2 then lies at 792 - 144 and
            // 544 - 144, which is (648, 400).
            const Point centre = pivot + offsets[item - 1] * (3 * side);
            const auto base = look.sprites("base");
            const auto onCentre =
                std::ranges::find_if(base, [&](const drive::Seen& seen) { return near(seen.at(), centre); });
            ASSERT_NE(onCentre, base.end()) << item;
            EXPECT_NEAR(onCentre->box.width, 3 * side, 1e-6);
            const drive::Seen image = look.sprite("item" + std::to_string(item)).value();
            EXPECT_TRUE(near(image.at(), centre - Point{0.45, 0.45} * side)) << image.at();
            EXPECT_NEAR(image.box.width, 0.75 * side, 1e-6);
        }

        // The pause button and the gauges in the top row.
        const double h = std::ceil(2 * meta.tileSize);
        // Half the height plus a quarter as margin: with h = 64 the row's centre lies 48 below the
        // safe area's top.
        const double row = safe.top() + h / 2 + h / 4;
        const drive::Seen pause = look.sprite("pause").value();
        EXPECT_TRUE(near(pause.at(), {safe.right() - h, row})) << pause.at();
        EXPECT_NEAR(pause.box.width, h, 1e-6);
        // Half of its width of 1.85 h is 0.925 h, so the box begins exactly h / 4 from the left
        // edge. The score box begins at 2.35 h after that margin, which leaves a gap of h / 2.
        const auto timer = objectAt("rect", {safe.left() + h / 4 + 0.925 * h, row});
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->box.size(), (Size{1.85 * h, h}));
        const auto score = objectAt("rect", {safe.left() + h / 4 + 3.35 * h, row});
        ASSERT_TRUE(score);
        EXPECT_EQ(score->box.size(), (Size{2 * h, h}));
        // In each box, the value lies below the caption, and is 0.6 of the box high.
        for (const drive::Seen* gauge : {&*timer, &*score}) {
            std::vector<drive::Seen> texts = look.objects;
            std::erase_if(
                texts, [&](const drive::Seen& seen) { return seen.kind != "text" || !gauge->box.contains(seen.at()); });
            ASSERT_FALSE(texts.empty());
            // Lower on the screen means a larger bottom, so the maximum picks the value and not
            // the caption.
            const auto value =
                std::ranges::max_element(texts, {}, [](const drive::Seen& seen) { return seen.box.bottom(); });
            EXPECT_NEAR(value->box.height, host().resources.lineHeight({}) * 0.6 * h, 1e-9);
        }

        battle.down(Battle::thumb);
        EXPECT_NEAR(battle.look().sprite("dpad").value().box.width, 8 * unit, 1e-6);
    }
}

// The phase ends when the number caught equals the number frozen. With 0 and 0 they are equal from
// the start; with 1 and 1 the catch makes them so; with 1 and 2 the count goes from 0 to 2 within
// one frame and the phase runs its 10 s.
TEST(Battle, TheResultPhaseEndsOnTheCatchThatEqualsTheFrozenCountAndNotOnOnesThatJumpPastIt) {
    struct Case {
        int frozen;      ///< Of the first level's two mobs, so never a full freeze.
        int caught;      ///< Fruits that the character catches in the phase's first frame.
        Millis expected; ///< The phase's length.
    };
    const Case cases[]{{0, 0, 0ms}, {1, 1, 0ms}, {1, 2, 10000ms}};
    for (const auto& [frozen, caught, expected] : cases) {
        SCOPED_TRACE(testing::Message() << frozen << " frozen, " << caught << " caught");
        // The test reaches into the battle to freeze mobs and drop fruit by hand.
        Games::GameManager* manager = nullptr;
        support::Play play(support::programOf([&manager] {
            shell::initDataManager();
            shell::addScene("Scenes.Map", std::make_unique<support::BlankScene>());
            const auto makeManager = [&manager](Group view) {
                auto made = std::make_unique<Games::GameManager>(newGroup(view));
                manager = made.get();
                return made;
            };
            shell::addScene("Scenes.Game", std::make_unique<Scenes::SceneShell>(makeManager));
        }));
        play.dispatch([] { gotoScene("Scenes.Game"); });
        play.runToSprite("pause");
        Games::UnitManager& units = manager->unitManager();
        ASSERT_EQ(units.getMobs().size(), 2U);
        for (int mob = 0; mob < frozen; ++mob) {
            units.getMobs()[mob]->setFrozen(true);
        }
        // One frame lets the battle take note of the frozen mobs before the phase changes.
        play.run(framePeriod);
        // As when the time runs out.
        play.dispatch([&] {
            manager->setStatus(Games::Status::result);
            for (int fruit = 0; fruit < caught; ++fruit) {
                units.addFruit(units.getUserPos(), Games::Direction::upLeft, std::nullopt);
            }
        });
        play.takeSounds();
        const Millis start = play.time();
        EXPECT_TRUE(play.runUntil([&] { return std::ranges::count(play.takeSounds(), "endResult1") > 0; }, 15s));
        // Two frames of tolerance, as the catch and the end of the phase are noticed from frame to
        // frame.
        EXPECT_NEAR((play.time() - start).count(), expected.count(), 2 * framePeriod.count());
    }
}

} // namespace
