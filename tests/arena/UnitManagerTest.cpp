/*
 * Plays short scenes in a simulated arena and checks what the unit manager does with freezing,
 * thawing, start points, the result phase, sparks, webs and the player's flight. A test builds its
 * own ArenaBench, so no unit, sound or picture carries over between benches. It places units,
 * steers the player through bench.finger, and lets time pass with play, playUntil or run. Then it
 * reads positions, pictures and sounds back from the bench. Tests of the result phase set the
 * status to result and call startResult before they step updateResult.
 */
#include "ArenaBench.h"
#include "arena/Games/MapManager1.h"
#include "stagekit/Services.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using Commons::Status;
using support::ArenaBench;
using support::centreOf;
using testing::ElementsAre;
using Units0::Direction;
using Units0::Mob00;

// The player stands here when a bench starts, so the tests place mobs, webs and fingers relative
// to it.
constexpr Point centre{320, 320};
// About 2.99 units, the length of one bench step at full speed; a web halves it.
constexpr double playerStep = 896.0 / 300;

/// Runs the result phase until the coins are counted, and returns how long that took.
Millis untilCoin(ArenaBench& bench) {
    // The limit of ten seconds ends the loop if the coins never come, and the caller's comparison
    // then fails instead of the test hanging. The result is a whole number of bench steps, so
    // callers allow 10 ms either way.
    Millis passed{};
    for (; bench.screen.status != Status::coin && passed < 10s; passed += bench.dt) {
        bench.units->updateResult(bench.dt);
        bench.run(bench.dt, bench.dt);
    }
    return passed;
}

TEST(UnitManager1, ThePlayerFreezesAndAMovingMobThaws) {
    ArenaBench bench;
    // The radii are 24 for the player and 20 for the mob, so at 30 apart they overlap from the
    // first step.
    const Mob00& touched = bench.add(1, centre + Point{30, 0});
    Mob00& rescuer = bench.add(1, {600, 600});
    bench.ui->startPlay();
    bench.ui->setStatus(Status::ready);
    EXPECT_EQ(bench.counterLights(), "..");
    bench.ui->setStatus(Status::doing);
    bench.play(100ms);
    EXPECT_TRUE(touched.isFrozen());
    EXPECT_EQ(bench.counterLights(), "o.");
    EXPECT_EQ(centreOf(touched), centre + Point(30, 0));
    // The two must end 24 + 20 = 44 apart and start at 30, so the player gives way by the missing
    // 14 while the frozen mob stays put.
    EXPECT_NEAR(centreOf(bench.player()).x, 320 - 14, 1e-9);
    EXPECT_EQ(bench.pictures("ice").size(), 1U);

    // Two mobs of radius 20 touch below 40, so at 30 the moving one overlaps the frozen one and
    // thaws it within a single step.
    rescuer.setPosition(centreOf(touched) + Point{30, 0});
    bench.play(bench.dt);
    EXPECT_FALSE(touched.isFrozen());
    EXPECT_GE(distance(centreOf(rescuer), centreOf(touched)), 40 - 1e-9) << "it is pushed out";
    EXPECT_EQ(bench.counterLights(), "..");
    EXPECT_TRUE(bench.pictures("ice").empty());
    EXPECT_THAT(bench.screen.told, ElementsAre());
}

TEST(UnitManager1, APlayerPressingOnAFrozenMobFreezesItOnce) {
    ArenaBench bench;
    const Mob00& mob = bench.add(1, centre + Point{30, 0});
    // The finger lies on the mob's own centre, so the player keeps pushing at every step and
    // contact is renewed many times, yet only the first may make a sound and a picture of ice.
    bench.finger = centre + Point{30, 0};
    bench.play(300ms);
    EXPECT_TRUE(mob.isFrozen());
    EXPECT_EQ(std::ranges::count(bench.takeSounds(), "frozen1"), 1);
    EXPECT_EQ(bench.pictures("ice").size(), 1U);
    EXPECT_GE(distance(centreOf(bench.player()), centreOf(mob)), 24 + 20 - 1e-9) << "it goes through the ice";
}

TEST(UnitManager1, AMobThatRunsIntoTheStandingPlayerFreezes) {
    ArenaBench bench;
    Mob00& mob = bench.add(1, {600, 320});
    // It runs straight on until it meets something.
    const Point way = bench.stepOf(mob);
    // Puts the mob 100 units back along its own heading, so that its straight course leads through
    // the player. A step of {3, 4} has length 5, is scaled by 20 and gives an offset of {60, 80}.
    mob.setPosition(centre - way * (100 / way.length()));
    EXPECT_LT(bench.playUntil([&] { return mob.isFrozen(); }), 2s);
}

TEST(UnitManager1, AStunnedPlayerStillFreezesWhatItTouches) {
    ArenaBench bench;
    // The stun stops the player from flying, but contact must still count: the mob is put within
    // the 44 units at which they touch.
    bench.player().setSparked(true);
    const Mob00& mob = bench.add(1, centre + Point{30, 0});
    bench.play(bench.dt);
    EXPECT_TRUE(mob.isFrozen());
}

TEST(UnitManager1, MobsStartFarAndApartAndACrowdedMapStillGivesAPoint) {
    {
        ArenaBench bench;
        std::vector<Point> starts;
        // No time passes between the additions, so the earlier mobs still stand at their starts,
        // and 40 is the distance at which two of them would touch.
        for (int index = 0; index < 8; ++index) {
            const Point start = centreOf(bench.add(1));
            EXPECT_GE(distance(start, centre), 448);
            EXPECT_TRUE(std::ranges::none_of(starts, [&](Point other) { return distance(start, other) < 40; }));
            starts.push_back(start);
        }
    }
    {
        // A box is given by its centre and size, so these two cover x up to 50 and from 590 on. A
        // mob of radius 20 fits between 70 and 570, which is within 250 of 320.
        ArenaBench cornersTaken({{-50, 320, 200, 640}, {690, 320, 200, 640}});
        EXPECT_LT(std::abs(centreOf(cornersTaken.add(1)).x - 320), 250);
    }
    // With no free point, a draw still keeps its size from the walls, anywhere along them.
    ArenaBench allTaken({{320, 320, 900, 700}});
    EXPECT_TRUE(shell::meta().pos.map.contains(centreOf(allTaken.add(1))));
    constexpr double size = 40;
    const Box within = shell::meta().pos.map.grown(-size);
    // Grows to twice the farthest offset seen on each axis: a point 300 to either side of the
    // centre makes it 600 wide.
    Box reached{within.x, within.y, 0, 0};
    for (int draw = 0; draw < 100; ++draw) {
        const Point point = allTaken.units->getFreePoint(size);
        ASSERT_LE(std::abs(point.x - within.x), within.width / 2) << point;
        ASSERT_LE(std::abs(point.y - within.y), within.height / 2) << point;
        reached.width = std::max(reached.width, 2 * std::abs(point.x - within.x));
        reached.height = std::max(reached.height, 2 * std::abs(point.y - within.y));
    }
    // If draws are spread evenly, the chance that a hundred of them all stay within nine tenths of
    // an axis is 0.9 to the power of 100, about 0.00003.
    EXPECT_GT(reached.width, 0.9 * within.width);
    EXPECT_GT(reached.height, 0.9 * within.height);
}

TEST(UnitManager1, PaysForTheFrozenAndSendsOneMobOffEvery300Ms) {
    ArenaBench bench;
    bench.addFrozen({100, 100});
    bench.add(11, {200, 100}).setFrozen(true);
    // This one still moves, so it adds nothing to the coins, but it has to be sent off like the
    // others. Being added last, it also decides how long the phase lasts.
    bench.add(1, {500, 100});
    bench.units->addSpark({{600, 500}, 20}, Direction::up);
    bench.ui->setStatus(Status::result);
    bench.units->startResult();
    EXPECT_EQ(stagekit::record().coin(), 300 + stagekit::tables().mob(1).reward + stagekit::tables().mob(2).reward);
    EXPECT_EQ(stagekit::record().game().star, 1);

    // Three mobs leave at 300, 600 and 900 ms, and the last one, which is moving, needs 2000 ms
    // more.
    EXPECT_NEAR(untilCoin(bench).count(), 900 + 2000, 10);
    for (const char* gone : {"zombie", "bat", "ice", "spark"}) {
        EXPECT_TRUE(bench.pictures(gone).empty()) << gone;
    }
}

TEST(UnitManager1, AFrozenMobThatGoesLastLandsInASecondInEveryBattle) {
    ArenaBench bench;
    // Both battles run on one bench, so a timer or count left over from the first would show as a
    // different time in the second.
    for (int battle = 0; battle < 2; ++battle) {
        bench.units->endPlay();
        bench.units->startPlay(1, {});
        bench.screen.status = Status::doing;
        bench.add(1, {500, 100});
        bench.addFrozen({100, 100});
        bench.ui->setStatus(Status::result);
        bench.units->startResult();
        // Two departures take 600 ms and the frozen mob's flight 1000. The moving mob left first
        // and has the longer flight, but the phase waits only for the one that left last.
        EXPECT_NEAR(untilCoin(bench).count(), 600 + 1000, 10) << battle;
        bench.run(500ms);
    }
}

TEST(UnitManager1, AFrozenMobFliesToTheCoinsRowAndAMovingOneRunsOffAboveTheScreen) {
    for (const Size screen : support::bothScreens) {
        for (const bool isFrozen : {true, false}) {
            SCOPED_TRACE(testing::Message() << screen.width << (isFrozen ? ", frozen" : ", moving"));
            ArenaBench bench({}, {.size = screen});
            Mob00& mob = bench.add(1, {150, 150});
            mob.setFrozen(isFrozen);
            bench.play(bench.dt);
            const Units0::Circle body = mob.getUnitProperty();
            const drive::Look before = bench.look();
            // Finds the mob's picture by its place and its width of two radii, so the test learns
            // the file name from the screen and need not know how a frozen or moving mob is drawn.
            const auto drawn = std::ranges::find_if(before.objects, [&](const drive::Seen& seen) {
                return seen.kind == "sprite" && distance(seen.at(), body.centre) < 1e-9 &&
                       std::abs(seen.box.width - 2 * body.radius) < 1e-9;
            });
            ASSERT_NE(drawn, before.objects.end());
            const std::string sheet = drawn->file;

            bench.ui->setStatus(Status::result);
            bench.units->startResult();
            // One call with the whole interval sends off the only mob; from here on just the
            // animation has to run.
            bench.units->updateResult(300ms);
            // It is drawn all the way to where it goes, which its easing nears only at the end, and no further.
            std::optional<Point> last;
            // The picture is hidden on arrival, so its last sighting stands for the end of the
            // flight. Steps of 1 ms keep that sighting close to the target, and 2100 ms outlasts
            // the longer flight of 2000.
            for (Millis passed{}; passed < 2100ms; passed += 1ms) {
                bench.run(1ms, 1ms);
                if (const auto seen = bench.look().picture(sheet)) {
                    last = seen->at();
                }
            }
            const Box& frame = shell::meta().pos.frame;
            const Point target = isFrozen ? Point{frame.x, bench.ui->getResultBoard().coinRow()}
                                          : Point{frame.x, frame.top() - body.radius};
            ASSERT_TRUE(last);
            EXPECT_LT(distance(*last, target), 0.01 * distance(body.centre, target)) << *last;
            EXPECT_FALSE(bench.look().picture(sheet)) << "hidden on arrival";
        }
    }
}

TEST(UnitManager1, NoUnitLeavesTheArenaOrEntersABlock) {
    constexpr auto classes = Data::mobClasses;
    // The one place outside the map that is accepted, and for class 41 alone.
    constexpr Point vanished{1000, -200};

    // Two seeds share a layout, one for each screen: seeds 1 and 2 give layout 1, seeds 3 and 4
    // layout 2. The odd seed plays on 1024x768 and the even one on 1136x640.
    for (int seed = 1; seed <= 2 * Data::StageTables::layoutCount; ++seed) {
        ArenaBench bench(
            {}, {.size = seed % 2 == 0 ? Size{1136, 640} : Size{1024, 768}, .seed = static_cast<unsigned>(seed)});
        std::vector<Box> blocks;
        for (const auto& row : stagekit::tables().blocks((seed + 1) / 2)) {
            blocks.push_back(Games::MapManager1::fitBlock(row.box));
        }
        bench.units->startPlay(1, blocks);
        // The player takes key 0, beside the mobs under their class numbers, so one loop checks
        // them all.
        std::map<int, const Units0::Unit02*> units{{0, &bench.player()}};
        for (const int classNumber : classes) {
            units[classNumber] = &bench.add(classNumber);
        }

        // 1500 frames of 20 ms are 30 seconds. The target changes every 100 frames, so frame 250
        // chases the class at index 2, and the list must hold at least 15 classes.
        for (int frame = 0; frame < 1500; ++frame) {
            // The player rams one mob after another, which wedges it and them into walls and blocks.
            bench.finger = centreOf(*units[classes.at(frame / 100)]);
            bench.units->update(20ms);
            bench.run(20ms, 20ms);
            for (const auto& [classNumber, unit] : units) {
                const Point at = centreOf(*unit);
                const bool isInBlock =
                    std::ranges::any_of(blocks, [&](const Box& block) { return block.contains(at); });
                ASSERT_TRUE(shell::meta().pos.map.contains(at) || (classNumber == 41 && at == vanished))
                    << "seed " << seed << ", class " << classNumber;
                // Class 2 is exempt, as its centre may pass over a block.
                ASSERT_TRUE(!isInBlock || classNumber == 2) << "seed " << seed << ", class " << classNumber;
            }
        }
    }
}

TEST(Spark, PassesAMovingMobAndABlockThawsTheFrozenOnesItReachesAndDiesAtAWall) {
    // The block spans x from 575 to 585. It and the moving mob at 540 lie between the spark's
    // start and the first frozen mob, so the thaw proves that the spark passed both.
    ArenaBench bench({{580, 100, 10, 60}});
    bench.add(1, {540, 100});
    const Mob00& first = bench.addFrozen({620, 100});
    const Mob00& second = bench.addFrozen({690, 100});
    bench.units->addSpark({{500, 100}, 20}, Direction::right);
    EXPECT_NEAR(bench.playUntil([&] { return !first.isFrozen(); }).count(), 510, 10);
    EXPECT_THAT(bench.pictures("spark"), testing::Each(testing::Field(&drive::Seen::alpha, 0.5)));
    // It stands 70 units behind the first, out of reach at the moment when that one thaws.
    EXPECT_TRUE(second.isFrozen());

    // Between two that touch, it reaches both at once.
    bench.run(1s);
    const Mob00& above = bench.addFrozen({320, 480});
    const Mob00& below = bench.addFrozen({320, 520});
    // The spark flies midway, 20 from the line of either centre. The check follows the very step
    // that thaws the upper mob, so a spark used up by its first hit would leave the lower one
    // frozen.
    bench.units->addSpark({{200, 500}, 20}, Direction::right);
    bench.playUntil([&] { return !above.isFrozen(); });
    EXPECT_FALSE(below.isFrozen());

    bench.run(1s);
    // One unit from the top edge and heading for it, so a single step is enough to end it.
    bench.units->addSpark({{100, 1}, 20}, Direction::up);
    bench.play(bench.dt);
    EXPECT_TRUE(bench.pictures("spark").empty());
}

TEST(User01, IsStunnedUntilHalfASecondAfterTheLastSpark) {
    ArenaBench bench;
    for (int hit = 0; hit < 2; ++hit) {
        bench.units->addSpark({centre, 20}, Direction::right);
        bench.play(300ms);
        // Set after the first hit, so the player would fly off as soon as the stun let it.
        bench.finger = {700, 320};
    }
    EXPECT_EQ(bench.pictures("sparked").size(), 1U);
    // The second hit came at 300 ms and 300 more have passed, so 200 of its 500 remain, plus the
    // step in which the player moves. Counted from the first hit, the stun would be over already.
    EXPECT_NEAR(bench.playUntil([&] { return centreOf(bench.player()) != centre; }).count(), 210, 10);
    EXPECT_TRUE(bench.pictures("sparked").empty());
}

TEST(User01, IsHalfAsFastInAWebWhileThatLasts) {
    ArenaBench bench;
    // Measures one step toward the right, then lifts the finger and puts the player back, so that
    // it waits at the centre between measurements and each starts from the same place.
    const auto step = [&] {
        bench.finger = {700, 320};
        const double length = bench.stepOf(bench.player()).length();
        bench.finger.reset();
        bench.player().setPosition(centre);
        return length;
    };
    bench.units->addWeb(centre + Point{60, 0}, 40);
    bench.play(300ms);
    EXPECT_NEAR(step(), playerStep, 1e-9);
    bench.play(200ms);
    EXPECT_NEAR(step(), playerStep / 2, 1e-9);
    bench.play(3200ms);
    EXPECT_NEAR(step(), playerStep, 1e-9);
    // The full pace returned before this, so the slowing ends while the web is still on the
    // screen.
    EXPECT_NEAR(bench.playUntil([&] { return bench.pictures("web").empty(); }).count(), 270, 10);
}

TEST(User01, IsSlowedWhileItsCentreIsWithinTheWebAsItIsDrawn) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        ArenaBench bench({}, {.size = screen});
        bench.units->addWeb(centre + Point{100, 0}, 30);
        bench.play(600ms);
        // The picture is turned, so its bounds are wider than the web.
        const drive::Seen web = bench.pictures("web").at(0);
        const double turn = radians(web.rotation);
        // A square of side 60 turned by 45 degrees has bounds about 84.85 wide; dividing by 1.414
        // gives the side back, and half of it is the radius 30.
        const double radius = web.box.width / (std::abs(std::cos(turn)) + std::abs(std::sin(turn))) / 2;
        bench.finger = centre + Point{300, 0};
        const double pace = shell::meta().pos.map.width / 3000;
        int slowed = 0;
        for (int step = 0; step < 900; ++step) {
            // Taken before the update, because the place where a step begins decides its pace.
            const Point from = centreOf(bench.player());
            bench.units->update(1ms);
            const bool isInWeb = distance(from, web.at()) <= radius;
            ASSERT_NEAR(distance(from, centreOf(bench.player())), isInWeb ? pace / 2 : pace, 1e-9)
                << distance(from, web.at()) << " from the centre of a web " << radius << " across";
            slowed += isInWeb ? 1 : 0;
        }
        // Guards the loop above, which would also hold if the player never entered the web.
        EXPECT_GT(slowed, 100);
    }
}

TEST(User01, LandsOnTheFingerAndIsHeardOnlyInSharpTurns) {
    ArenaBench bench;
    bench.finger = centre + polar(20, radians(5));
    bench.play(500ms);
    EXPECT_EQ(centreOf(bench.player()), *bench.finger);
    EXPECT_THAT(bench.takeSounds(), ElementsAre());

    for (const Point way : {Point{0, 100}, {-100, 0}}) {
        bench.finger = centre + way;
        bench.play(100ms);
    }
    // Two sharp turns 100 ms apart make a single sound.
    EXPECT_THAT(bench.takeSounds(), ElementsAre("userFly1"));

    // The angle from which a turn is heard lies between 6 and 12 degrees. The flight to the right
    // before each turn sets the heading to zero, and its own sounds are thrown away.
    for (const auto& [turn, heard] : {std::pair{6.0, false}, {12.0, true}}) {
        bench.finger = centreOf(bench.player()) + polar(200, 0);
        bench.play(400ms);
        bench.takeSounds();
        bench.finger = centreOf(bench.player()) + polar(200, radians(turn));
        bench.play(bench.dt);
        EXPECT_EQ(bench.takeSounds().size(), heard ? 1U : 0U) << turn;
    }
}

TEST(User01, GrindingAlongAWallIsHeardEveryFourHundredMs) {
    ArenaBench bench;
    // Far beyond the top wall, so the player never arrives and goes on pressing.
    bench.finger = Point{320, -1000};
    bench.play(1500ms);
    bench.takeSounds();
    bench.play(2000ms);
    // 2000 ms hold five intervals of 400, and one more or less depends on where the first falls.
    EXPECT_THAT(std::ranges::count(bench.takeSounds(), "userCollide1"), testing::AllOf(testing::Ge(4), testing::Le(6)));
}

TEST(User01, AContactThrowsAChipOffTheRimAtTheWallOnceInFourFrames) {
    for (const Size screen : support::bothScreens) {
        for (const Point wall : {Point{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
            SCOPED_TRACE(testing::Message() << screen.width << " toward " << wall);
            ArenaBench bench({}, {.size = screen});
            const Box& map = shell::meta().pos.map;
            const double size = shell::meta().unitSize;
            const Point reach{map.width / 2, map.height / 2};
            // One unit short of the wall, pressing on toward it.
            bench.player().setPosition(map.centre() +
                                       Point{wall.x * (reach.x - size - 1), wall.y * (reach.y - size - 1)});
            bench.finger = map.centre() + wall * 1000;
            const Point rim = map.centre() + Point{wall.x * reach.x, wall.y * reach.y};

            bench.play(bench.dt);
            auto chips = bench.pictures("scatter");
            ASSERT_EQ(chips.size(), 1U);
            EXPECT_LT(distance(chips.front().at(), rim), size / 10);
            // Its bounds are those of a turned square.
            const double turn = radians(chips.front().rotation);
            EXPECT_NEAR(chips.front().box.width / (std::abs(std::cos(turn)) + std::abs(std::sin(turn))), size / 2,
                        1e-6);
            // The first chip came in frame 1. Frames 2 to 4 add none, and frame 5 throws the
            // second.
            bench.play(3 * bench.dt);
            EXPECT_EQ(bench.pictures("scatter").size(), 1U);
            bench.play(bench.dt);
            EXPECT_EQ(bench.pictures("scatter").size(), 2U);

            // It flies off into the arena, away from the wall.
            bench.play(200ms);
            chips = bench.pictures("scatter");
            const Point away = chips.front().at() - rim;
            // The product with the wall's direction is negative for a chip that flies inward:
            // toward {1, 0}, one that is 60 to the left gives -60, hence the minus sign.
            EXPECT_GT(-(away.x * wall.x + away.y * wall.y), size);
        }
    }
}

TEST(User01, KeepsItsPartsInOrderWhenOneIsChanged) {
    ArenaBench bench;
    // Changed in the opposite order to the drawing, so a part that was simply put on top would
    // show up out of place. The exact list also shows that the replaced pictures are gone.
    bench.player().setItem(Data::Part::cloak, 2);
    bench.player().setItem(Data::Part::broom, 3);
    support::Strings files;
    for (const drive::Seen& seen : bench.look().objects) {
        files.push_back(seen.file);
    }
    EXPECT_THAT(files, ElementsAre("Res/Items/broom3.png", "Res/Items/body0.png", "Res/Items/aniCloak.png",
                                   "Res/Items/hat0.png"));
}

} // namespace
