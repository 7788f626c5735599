/*
 * Plays arena battles by touches on a running program and judges them by the pictures, texts,
 * sounds and record they leave. The program opens straight into the arena, and the Battle class
 * adds the moves that the tests share: starting, chasing mobs, pausing and collecting the pay. The
 * tests cover whole battles, what a pause or tutorial holds back, and which touches steer the
 * rider. Waits matter throughout: they have to outlast the opening or a board's slide, or end on
 * purpose before it is over.
 */
#include "apps/stages/Stages.h"
#include "arena/Games/GameManager1.h"
#include "players/Chase.h"
#include "stagekit/Services.h"
#include "support/BlankScene.h"
#include "support/Play.h"
#include "workbench/Catalogue.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using Commons::Region;
using shell::meta;
using stagekit::record;
using testing::Contains;

// Touch sends the rider to the finger itself; pad and drag steer by how far the finger is from
// where it went down.
enum class Steer { touch, pad, drag };

constexpr Size phone{1136, 640};
constexpr Size tablet{1024, 768};
constexpr Point thumb{100, 500};

// Home and stage are blank, so whatever is still drawn after leaving a battle was left behind by
// the battle. The services come first, as the scenes are built on them.
void startWithBattle() {
    apps::initStageServices();
    apps::addArenaScene();
    for (const Region region : {Region::home, Region::stage}) {
        shell::addScene(sceneOf(region), std::make_unique<support::BlankScene>());
    }
    gotoScene(sceneOf(Region::game));
}

/// A battle that has just opened, played by touches.
class Battle : public support::Play {
public:
    // Touch and pad run the same program and differ only in the saved option, while drag has a
    // program of its own. The default game sets isFirst to false, which keeps the tutorial away.
    explicit Battle(Steer steer, Size size = phone, const std::string& game = R"({"stage":2,"isFirst":false})")
        : Play(steer == Steer::drag ? workbench::findProgram("arena-drag") : support::programOf(startWithBattle),
               {.size = size},
               {{"stagefile.json", R"({"game":)" + game + "}"},
                {"optionfile.json", steer == Steer::pad ? R"({"controller":true})" : "{}"}}),
          steer(steer) {}

    void startPlaying() {
        // Long enough for the opening to pass. A drag battle then still waits for a tap before its
        // clock starts.
        run(600ms);
        if (steer == Steer::drag) {
            tap(thumb);
        }
    }

    Point rider() const { return look().picture("Res/Items/body0.png").value().at(); }
    bool isTiming() const { return look().text("TIME:").has_value(); }

    // Compares the two ends only, so a zero means that the rider is back where it was or never
    // left.
    Point riderMoves(Millis time) {
        const Point before = rider();
        run(time);
        return rider() - before;
    }

    bool showsIce() const { return look().picture("Res/Units/ice.png").has_value(); }

    /// Chases the mobs until the timer goes, or until something holds.
    void chase(const std::function<bool()>& isDone = [] { return false; }) {
        down(thumb);
        // The time limit ends the loop even if the timer never goes.
        while (isTiming() && !isDone() && time() < 60s) {
            if (const auto target = players::chase(look())) {
                // For pad and drag, only the direction from rider to target counts, laid off from
                // the thumb. A target straight to the right puts the finger at {180, 500}. A
                // length of 80 gets it out of the pad's middle, which 60 does not.
                move(steer == Steer::touch ? *target : thumb + polar(80, (*target - rider()).angle()));
            }
            run(50ms);
        }
        up(thumb);
    }

    void pause() {
        tap(meta().uis.option.centre());
        // Gives the board time to slide in, so that its buttons can be tapped.
        run(600ms);
    }

    /// Where the units and hazards are and what they show, without the animations that run on in a pause.
    std::vector<std::tuple<std::string, std::string, Box>> placesOfUnits() const {
        std::vector<std::tuple<std::string, std::string, Box>> places;
        for (const drive::Seen& seen : look().objects) {
            const bool isEffect =
                std::ranges::any_of(std::array{"scatter", "shadow", "fleed", "pulse"}, [&](auto sheet) {
                    return seen.file == std::string("Res/Units/") + sheet + ".png";
                });
            if ((seen.file.starts_with("Res/Units/") || seen.file.starts_with("Res/Items/")) && !isEffect) {
                // The sequence and box go in as well, so a unit that changes its look or size
                // without moving also counts as changed.
                places.emplace_back(seen.file, seen.sequence, seen.box);
            }
        }
        return places;
    }

    /// Taps until the result board has paid out and the next screen opens.
    void collect() {
        // At most 100 rounds of 250 ms, so a board that never closes fails the check below and
        // does not hang the test.
        for (int wait = 0; scene() == "Scenes.Game" && wait < 100; ++wait) {
            tap(thumb);
            run(250ms);
        }
        EXPECT_NE(scene(), "Scenes.Game");
    }

private:
    Steer steer;
};

TEST(ArenaBattle, PlaysThroughWithEverySteeringOnBothLayouts) {
    for (const Steer steer : {Steer::touch, Steer::pad, Steer::drag}) {
        for (const Size size : {phone, tablet}) {
            SCOPED_TRACE(testing::Message() << "steering " << static_cast<int>(steer) << ", width " << size.width);
            Battle battle(steer, size);
            battle.startPlaying();
            battle.chase();
            // A copy taken before collecting. Its coins are a total that includes the 300 a player
            // starts with, so more than 300 means that the battle earned something, and the record
            // has to match it afterwards.
            const Data::StageGame paid = record().game();
            EXPECT_GT(paid.coin, 300);
            EXPECT_GT(paid.star, 0);

            battle.collect();
            EXPECT_EQ(record().coin(), paid.coin);
            EXPECT_TRUE(battle.look().text(std::to_string(paid.star) + "/4"));
            EXPECT_THAT(battle.takeSounds(),
                        testing::IsSupersetOf({"frozen1", "addCoin1", "coin1", "starArrive1", "endResult1"}));
        }
    }
}

TEST(ArenaBattle, TimesOutOnceAndIsPaidOnlyFromPlay) {
    Battle battle(Steer::touch);
    battle.startPlaying();
    // The clock starts at 30.00, so 40 s go past its end and leave time for the dust to settle.
    battle.run(40s);
    EXPECT_THAT(battle.takeSounds(), Contains("timeout1").Times(1));
    EXPECT_FALSE(battle.look().picture("Res/Units/fleed.png")) << "the dust of the mobs that ran off has settled";
    battle.collect();

    // Driven by hand, with the services of the program above. Once the status has reached coin,
    // going back to result is ignored, so a battle cannot be paid twice.
    Games::GameManager1 manager(newGroup(), Games::GameManager1::Control::finger);
    manager.startPlay();
    manager.setStatus(Commons::Status::doing);
    manager.setStatus(Commons::Status::result);
    manager.setStatus(Commons::Status::coin);
    manager.setStatus(Commons::Status::result);
    EXPECT_EQ(manager.getStatus(), Commons::Status::coin);
}

TEST(ArenaBattle, PauseHoldsTheClockAndQuittingPaysNothingAndLeavesNothing) {
    Battle battle(Steer::touch);
    std::vector<std::size_t> leftovers;
    for (int visit = 0; visit < 2; ++visit) {
        battle.startPlaying();
        // On the second visit this also shows that the battle that was quit left no ice behind.
        EXPECT_FALSE(battle.showsIce()) << "a mob is frozen from the last battle";
        battle.chase([&] { return battle.showsIce(); });
        ASSERT_TRUE(battle.showsIce());
        battle.pause();
        const auto texts = battle.look().texts();
        battle.run(2s);
        // The clock is among the texts, so equal texts mean that it stood still.
        EXPECT_EQ(battle.look().texts(), texts);
        battle.tapSprite("text");
        battle.run(700ms);
        EXPECT_NE(battle.look().texts(), texts);

        battle.pause();
        battle.tapSprite("yes");
        battle.runToScene("Scenes.Home");
        battle.run(3s);
        EXPECT_EQ(record().coin(), 300);
        EXPECT_EQ(battle.look().objects.size(), 0U);
        // The drawn objects are already known to be none. The total count is compared between
        // visits to catch objects that pile up unseen.
        leftovers.push_back(battle.look().objectCount);
        battle.dispatch([] { gotoScene("Scenes.Game"); });
    }
    EXPECT_EQ(leftovers.front(), leftovers.back());
    // Three openings take one each: the battle at the start and the one dispatched at the end of
    // each visit.
    EXPECT_EQ(record().getTimerEnabledCount(), 5 - 3);
}

TEST(ArenaBattle, PauseHoldsEveryUnitAndHazardWhereItIs) {
    // Spiders lay webs on the one stage, and dragons shoot sparks on the other.
    for (const auto& [stage, hazard] : {std::pair{8, "web"}, {9, "spark"}}) {
        SCOPED_TRACE(hazard);
        Battle battle(Steer::touch, phone, R"({"isFirst":false,"stage":)" + std::to_string(stage) + "}");
        battle.startPlaying();
        const std::string picture = std::string("Res/Units/") + hazard + ".png";
        ASSERT_TRUE(battle.runUntil([&] { return battle.look().picture(picture).has_value(); }));
        // Tapped without the wait in pause(), so the places are noted at once and the board's
        // slide is part of the time in which nothing may move.
        battle.tap(meta().uis.option.centre());
        const auto places = battle.placesOfUnits();
        battle.run(5s);
        EXPECT_EQ(battle.placesOfUnits(), places);
        EXPECT_TRUE(battle.look().picture(picture));

        // Play goes on where it stood: the hazard that had only just come has most of its time left.
        battle.tapSprite("text");
        battle.run(550ms);
        EXPECT_TRUE(battle.look().picture(picture));
        // With the 550 ms before, this makes 700 ms since the tap, enough for the board to leave
        // and the units to move again.
        battle.run(150ms);
        EXPECT_NE(battle.placesOfUnits(), places);

        // Quitting takes them away: the next battle shows only its own, and nothing moves before its play.
        battle.pause();
        battle.tapSprite("yes");
        battle.runToScene("Scenes.Home");
        battle.run(1s);
        EXPECT_FALSE(battle.look().picture(picture));
        battle.dispatch([] { gotoScene("Scenes.Game"); });
        // Shorter than the opening, so the clock has to read 30.00 still, while the units already
        // stand in their places.
        battle.run(300ms);
        EXPECT_TRUE(battle.look().text("30.00")) << "the clock starts again";
        EXPECT_FALSE(battle.placesOfUnits().empty());
        EXPECT_FALSE(battle.look().picture(picture));
        EXPECT_FALSE(battle.look().picture("Res/Units/ice.png"));
    }
}

TEST(ArenaBattle, EitherTutorialHoldsPlayUntilItIsTappedThrough) {
    for (const Steer steer : {Steer::touch, Steer::drag}) {
        Battle battle(steer, phone, R"({"stage":1})");
        int taps = 0;
        // An untouched clock is the sign that the tutorial still holds play. The tap that ends the
        // tutorial is counted too, and the limit of 20 stops a tutorial that never ends.
        for (; battle.look().text("30.00") && taps < 20; ++taps) {
            battle.run(4s);
            battle.tap(thumb);
            battle.run(100ms);
        }
        EXPECT_EQ(taps, steer == Steer::drag ? 6 : 8);
    }
}

TEST(ArenaSteering, ThePadSteersOnlyOutsideItsMiddleAndWhileHeld) {
    Battle battle(Steer::pad);
    battle.startPlaying();
    battle.down(thumb);
    // 60 to the side is still within the pad's middle, and 70 below is outside it.
    battle.move(thumb + Point{60, 0});
    EXPECT_EQ(battle.riderMoves(100ms), Point{});
    EXPECT_FALSE(battle.look().picture("Res/Units/cursor2.png"));

    battle.move(thumb + Point{-70, 0});
    EXPECT_NEAR(battle.riderMoves(100ms).x, -896.0 / 30, 1e-6);
    battle.up(thumb);
    // Unlike a drag, the pad stops the rider as soon as the finger lifts.
    EXPECT_EQ(battle.riderMoves(100ms), Point{});
    EXPECT_FALSE(battle.look().picture("Res/Units/controller.png"));
}

TEST(ArenaSteering, AFingerOnThePauseFacePausesAndSteersNothing) {
    for (const Steer steer : {Steer::touch, Steer::pad, Steer::drag}) {
        SCOPED_TRACE(static_cast<int>(steer));
        Battle battle(steer);
        battle.startPlaying();
        const Point face = meta().uis.option.centre();
        battle.down(face);
        battle.move(face + Point{8, 8});
        EXPECT_EQ(battle.riderMoves(200ms), Point{});
        EXPECT_FALSE(battle.look().picture("Res/Units/controller.png"));
        EXPECT_FALSE(battle.look().picture("Res/Units/cursor2.png"));

        // The pause comes with the lift, and a slip of 8 on each axis still counts as a tap on the
        // face.
        battle.up(face + Point{8, 8});
        battle.run(600ms);
        const auto texts = battle.look().texts();
        EXPECT_EQ(battle.riderMoves(1s), Point{});
        EXPECT_EQ(battle.look().texts(), texts) << "the clock runs on";
    }
}

TEST(ArenaSteering, NeitherThePauseFaceNorTheGroundTakesATapUnderThePauseBoard) {
    for (const Steer steer : {Steer::touch, Steer::pad, Steer::drag}) {
        SCOPED_TRACE(static_cast<int>(steer));
        Battle battle(steer);
        battle.startPlaying();
        const Point face = meta().uis.option.centre();
        const Point aside = thumb + Point{60, -60};
        // A press on the face, and a drag on the ground that is lifted.
        const auto useControls = [&] {
            battle.tap(face);
            battle.down(thumb);
            battle.move(aside);
            battle.run(100ms);
            // Read while the finger is still down, since the pad goes when it lifts.
            const bool hasPad = battle.look().picture("Res/Units/controller.png").has_value();
            battle.up(aside);
            return hasPad;
        };
        // The board stays drawn below the screen once it has slid out.
        const auto isPaused = [&] {
            const auto title = battle.look().picture("Res/GameUIs/pause.png");
            return title && meta().pos.frame.contains(title->at());
        };

        battle.pause();
        // Drops what was heard up to here, so that the silence checked below is that of the
        // touches under the board alone.
        battle.takeEvents();
        EXPECT_FALSE(useControls());
        EXPECT_THAT(battle.takeSounds(), testing::IsEmpty());
        battle.tapSprite("text");
        battle.run(600ms);
        ASSERT_FALSE(isPaused());
        // The board has to be gone before this, or the rider would stand still merely because of
        // the pause.
        EXPECT_EQ(battle.riderMoves(200ms), Point{}) << "a drag made under the board steers once it has gone";

        // In play the same touches steer, and the face pauses again.
        battle.down(thumb);
        battle.move(aside);
        EXPECT_NE(battle.riderMoves(200ms), Point{});
        battle.up(aside);
        battle.tap(face);
        battle.run(600ms);
        EXPECT_TRUE(isPaused());
    }
}

TEST(ArenaSteering, AFingerDownBeforePlayGetsItsPadWhenPlayBegins) {
    // Measured by the playfield, the pad is smaller on a tablet.
    std::vector<double> shares;
    for (const Size size : {phone, tablet}) {
        Battle battle(Steer::pad, size);
        // Ends within the opening, so the finger goes down before play and no pad may show yet.
        // The 400 ms further on take it past the start.
        battle.run(300ms);
        battle.down(thumb);
        EXPECT_FALSE(battle.look().picture("Res/Units/controller.png"));
        battle.run(400ms);
        // Frame 1 is the pad, and 2 its cursor.
        std::vector<drive::Seen> parts = battle.look().objects;
        std::erase_if(parts, [](const drive::Seen& seen) { return seen.file != "Res/Units/controller.png"; });
        ASSERT_EQ(parts.size(), 2U);
        const auto pad = std::ranges::find(parts, 1, &drive::Seen::frame);
        const auto cursor = std::ranges::find(parts, 2, &drive::Seen::frame);
        ASSERT_TRUE(pad != parts.end() && cursor != parts.end());
        EXPECT_EQ(pad->at(), thumb);
        // Taken as a share of the playfield's width, so the two screens compare: 0.3 on the phone
        // and 0.65 of that, 0.195, on the tablet.
        shares.push_back(pad->box.width / meta().pos.map.width);
        EXPECT_NEAR(cursor->box.width, 0.75 * pad->box.width, 1e-9);

        battle.move(thumb + Point{0, -100});
        // Y grows downwards, so a push up gives a negative step.
        EXPECT_LT(battle.riderMoves(100ms).y, -20);
    }
    ASSERT_EQ(shares.size(), 2U);
    EXPECT_NEAR(shares[0], 0.3, 1e-9);
    EXPECT_NEAR(shares[1] / shares[0], 0.65, 1e-9);
}

TEST(ArenaSteering, TheNextBattleSteersAsTheOptionNowSays) {
    Battle battle(Steer::pad);
    battle.startPlaying();
    battle.pause();
    battle.tapSprite("yes");
    battle.runToScene("Scenes.Home");
    battle.run(1s);
    // Changed between two battles of one running program: the next battle has to read the option
    // afresh and not keep the pad of the last.
    battle.dispatch([] {
        shell::profile().setOptions(&Data::Options::controller, false);
        gotoScene("Scenes.Game");
    });
    battle.startPlaying();
    battle.down(thumb);
    const Point way = battle.riderMoves(100ms);
    EXPECT_FALSE(battle.look().picture("Res/Units/controller.png"));
    // The rider starts at {320, 320}, so the way to the thumb points along {-220, 180}.
    EXPECT_NEAR(way.angle(), (thumb - Point{320, 320}).angle(), 1e-6) << "straight for the finger";
}

TEST(ArenaSteering, ADragSteersOnAfterItIsLiftedUntilTheNextTouch) {
    Battle battle(Steer::drag);
    battle.startPlaying();
    battle.down(thumb);
    // A finger 3 off on both axes, some 4.2 in length, is not a drag yet, but one 4 off along x
    // is.
    battle.move(thumb + Point{3, 3});
    EXPECT_EQ(battle.riderMoves(50ms), Point{});
    battle.move(thumb + Point{4, 0});
    battle.run(50ms);
    battle.up(thumb + Point{4, 0});
    EXPECT_THAT(battle.takeSounds(), Contains("boost1"));
    EXPECT_GT(battle.riderMoves(50ms).x, 0);

    battle.down(thumb);
    // A new touch stops the rider at once, even before it has become a drag.
    EXPECT_EQ(battle.riderMoves(50ms), Point{});
    battle.up(thumb);
    // The sound of the first drag was already taken above, so this covers the second touch alone.
    EXPECT_THAT(battle.takeSounds(), Contains("boost1").Times(0));
}

TEST(ArenaSteering, TheTouchThatStartsADragBattleSteersNothing) {
    Battle battle(Steer::drag);
    // Waits without the tap that startPlaying() would add, so that the drag below is itself the
    // touch that starts the battle.
    battle.run(600ms);
    battle.down(thumb);
    battle.move(thumb + Point{40, 0});
    battle.up(thumb + Point{40, 0});
    EXPECT_EQ(battle.riderMoves(200ms), Point{});
    EXPECT_FALSE(battle.look().text("30.00")) << "the battle has begun";
    EXPECT_THAT(battle.takeSounds(), Contains("boost1").Times(0));
}

TEST(ArenaSteering, AFingerFromTheLastBattleSteersNothing) {
    for (const Steer steer : {Steer::touch, Steer::pad, Steer::drag}) {
        SCOPED_TRACE(static_cast<int>(steer));
        Battle battle(steer);
        battle.startPlaying();
        battle.down(thumb);
        battle.move(thumb + Point{100, 0});
        // The finger stays down past the end of the battle and lifts only afterwards, so both the
        // held touch and its late lift could carry over.
        battle.runUntil([&] { return !battle.isTiming(); });
        EXPECT_FALSE(battle.look().picture("Res/Units/controller.png"));
        battle.up(thumb + Point{100, 0});

        battle.dispatch([] { gotoScene("Scenes.Game"); });
        battle.startPlaying();
        battle.run(200ms);
        // The clock has left 30.00, so play is on and the rider stands still for want of a touch,
        // not because the battle has yet to begin.
        EXPECT_FALSE(battle.look().text("30.00"));
        EXPECT_EQ(battle.riderMoves(200ms), Point{});
    }
}

} // namespace
