/*
 * Checks how each class of mob moves, reacts to the player, and freezes or thaws. A mob is put
 * back at a chosen place before a step, so its own motion can be measured without it drifting into
 * a wall or the player. Speeds are read as the length of one step of bench.dt, and phases are
 * timed with playUntil(), which returns the time that passed. Many behaviours are random, so those
 * tests check ranges, or repeat the step many times.
 */
#include "ArenaBench.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using namespace platform;
using support::ArenaBench;
using support::centreOf;
using Units0::Mob00;

// On "phone" the map is 896 wide, from x = -128 to 768, and the player starts at (320, 320).
constexpr double slowStep = 896.0 / 500;
// A slow mob crosses the map's width in 500 steps and a fast one in 200, which gives 1.792 and
// 4.48 points a step.
constexpr double fastStep = 896.0 / 200;
constexpr double slack = 1e-6;
// It is 280 to the right of the player's start and 168 from the right wall.
constexpr Point open{600, 320};
// About 758 from the open point, for tests in which the player must not disturb the mob.
constexpr Point farCorner{-100, 30};

/// A mob's next step from a place where it touches nothing.
Point stepFrom(ArenaBench& bench, Mob00& mob, Point place = open) {
    // Without this the mob would wander off during a long test, and a contact would change what it
    // does next.
    mob.setPosition(place);
    return bench.stepOf(mob);
}

double degreesBetween(Point from, Point to) {
    // Normalising keeps a small turn small where angles wrap: from 175 to -175 degrees is a turn
    // of 10, not -350.
    return degrees(Units0::getNormalRadian2(to.angle() - from.angle()));
}

/// The turns that a mob makes by itself, in whole degrees.
std::vector<int> turnsOf(int classNumber, Millis time) {
    ArenaBench bench;
    Mob00& mob = bench.add(classNumber);
    std::vector<int> turns;
    Point last = stepFrom(bench, mob);
    for (Millis passed{}; passed < time; passed += bench.dt) {
        const Point step = stepFrom(bench, mob);
        // The new step replaces the old one in the same expression that compares them. A turn that
        // rounds to 0 is left out, so the list holds only real changes of direction.
        if (const int turn = static_cast<int>(std::round(degreesBetween(std::exchange(last, step), step)))) {
            turns.push_back(turn);
        }
    }
    return turns;
}

TEST(Mob1, RunsStraightAndTurnsAwayFromAWall) {
    EXPECT_TRUE(turnsOf(1, 3s).empty());

    ArenaBench bench;
    Mob00& mob = bench.add(1);
    for (int contact = 0; contact < 30; ++contact) {
        // Only 8 points from the wall at x = 768, so the mob is in contact there. The step after
        // it must lead back to the left.
        stepFrom(bench, mob, {760, 320});
        EXPECT_LT(bench.stepOf(mob).x, 0);
    }
}

TEST(Mob2, PassesThroughBlocksAndIsSolidWhileFrozen) {
    ArenaBench bench({{open.x, open.y, 200, 200}});
    Mob00& ghost = bench.add(2, open);
    bench.play(600ms);
    // The ghost starts in the middle of a block that reaches 100 to each side. Had the block
    // pushed it out, it would be at least that far away.
    EXPECT_LT(distance(centreOf(ghost), open), 100);
    EXPECT_LT(bench.pictures("ghost").at(0).alpha, 0.5);

    ghost.setFrozen(true);
    bench.play(600ms);
    EXPECT_EQ(bench.pictures("ghost").at(0).alpha, 1);
    ghost.setFrozen(false);
    bench.play(600ms);
    EXPECT_LT(bench.pictures("ghost").at(0).alpha, 0.5);
}

TEST(Mob11, IsSlowForTwoSecondsAndFastForOneOfEverySix) {
    ArenaBench bench;
    Mob00& bat = bench.add(11);
    int slowFrames = 0;
    int fastFrames = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const double step = stepFrom(bench, bat).length();
        // Steps between the two speeds count for neither, so of the 600 frames about 300 are left
        // over while the bat changes speed.
        slowFrames += step < slowStep + slack ? 1 : 0;
        fastFrames += step > fastStep - slack ? 1 : 0;
    }
    EXPECT_NEAR(slowFrames, 200, 2);
    EXPECT_NEAR(fastFrames, 100, 2);
}

TEST(Mob21, DashesAfterAContactAndAfterThawing) {
    ArenaBench bench;
    Mob00& pumpkin = bench.add(21);
    EXPECT_NEAR(stepFrom(bench, pumpkin).length(), slowStep, slack);

    stepFrom(bench, pumpkin, {760, 320});
    // The dash is already fading by this step, hence the wider tolerance. It then takes about 150
    // frames, or a second and a half, to fall back to the slow speed.
    EXPECT_NEAR(stepFrom(bench, pumpkin).length(), fastStep, 0.02);
    int frames = 0;
    while (stepFrom(bench, pumpkin).length() > slowStep + slack && frames < 200) {
        ++frames;
    }
    EXPECT_NEAR(frames, 150, 2);

    pumpkin.setFrozen(true);
    pumpkin.setFrozen(false);
    EXPECT_NEAR(stepFrom(bench, pumpkin).length(), fastStep, slack);
}

TEST(Mob31, TurnsAnywhereEveryHalfSecondToTwo) {
    const std::vector<int> turns = turnsOf(31, 10s);
    // Pauses of 0.5 to 2 seconds allow 5 to 20 turns in ten seconds, and one more is let through
    // at the edge.
    EXPECT_THAT(turns.size(), testing::AllOf(testing::Ge(5U), testing::Le(21U)));
    EXPECT_GT(std::set(turns.begin(), turns.end()).size(), 3U);
}

TEST(Mob32, CurvesByTenDegreesInOneSense) {
    const std::vector<int> turns = turnsOf(32, 4s);
    // This count is needed as well, since Each also accepts an empty list.
    EXPECT_GE(turns.size(), 7U);
    EXPECT_THAT(turns, testing::AnyOf(testing::Each(10), testing::Each(-10)));
}

TEST(Mob41, FadesVanishesAndComesBackOnAFreePoint) {
    const Box block{0, 320, 200, 500};
    ArenaBench bench({block});
    Mob00& mandrake = bench.add(41, open);
    bench.player().setPosition(farCorner);
    bench.playUntil([&] { return bench.look().sprite("hide").has_value(); });
    bench.play(250ms);

    // Freezing holds the cycle where it is.
    mandrake.setFrozen(true);
    bench.play(1s);
    EXPECT_NEAR(bench.pictures("scream").at(0).alpha, 0.5, 0.03);
    mandrake.setFrozen(false);

    // Half of the 500 ms fade was over before the freeze, so 250 ms are left. While it is gone the
    // mob is kept above the map, at a negative y, for another 500 ms.
    EXPECT_NEAR(bench.playUntil([&] { return centreOf(mandrake).y < 0; }).count(), 250, 10);
    EXPECT_EQ(bench.pictures("pulse").size(), 1U);
    EXPECT_NEAR(bench.playUntil([&] { return centreOf(mandrake).y > 0; }).count(), 500, 10);
    EXPECT_FALSE(block.contains(centreOf(mandrake)));
    bench.play(510ms);
    EXPECT_TRUE(bench.pictures("pulse").empty());
    EXPECT_EQ(bench.pictures("scream").at(0).alpha, 1);
    EXPECT_GT(bench.stepOf(mandrake).length(), 0);
}

TEST(Mob51, IsFastAndNeverHeadsForThePlayerWhileItIsNear) {
    ArenaBench bench;
    Mob00& mob = bench.add(51);
    stepFrom(bench, mob);
    for (int frame = 0; frame < 200; ++frame) {
        const Point step = stepFrom(bench, mob);
        EXPECT_NEAR(step.length(), fastStep, slack);
        // The player is straight to the left of the open point, so a step within 30 degrees of
        // that direction would be heading for it.
        EXPECT_GT(std::abs(degreesBetween({-1, 0}, step)), 30);
    }
    bench.player().setPosition(farCorner);
    stepFrom(bench, mob);
    EXPECT_NEAR(stepFrom(bench, mob).length(), slowStep, slack);
}

TEST(Mob52, FleesOnSightAndLeavesAWallByTheWayFarthestFromThePlayer) {
    ArenaBench bench;
    Mob00& cat = bench.add(52);
    bench.player().setPosition({600, 100});
    stepFrom(bench, cat);
    const Point flight = stepFrom(bench, cat);
    EXPECT_NEAR(flight.length(), fastStep, slack);
    EXPECT_GT(flight.y, 0);

    // The player is above and to the left, and the wall on the right leaves 95 to 255 degrees.
    stepFrom(bench, cat, {760, 320});
    // From here the player lies at about 234 degrees. Of the free directions 95 is 139 degrees
    // away from that and 255 only 21, so the mob leaves at 95.
    EXPECT_NEAR(degrees(bench.stepOf(cat).angle()), 95, slack);
}

TEST(Mob53, IsStartledOnceUntilAContactArmsItAgain) {
    ArenaBench bench;
    Mob00& dust = bench.add(53);
    stepFrom(bench, dust);
    EXPECT_EQ(bench.pictures("pulse").size(), 1U);
    EXPECT_NEAR(stepFrom(bench, dust).length(), fastStep, slack);

    for (int frame = 0; frame < 200; ++frame) {
        stepFrom(bench, dust);
    }
    // The player is as near as before, yet the mob has slowed down: being near is not enough to
    // startle it twice.
    EXPECT_NEAR(stepFrom(bench, dust).length(), slowStep, slack);
    stepFrom(bench, dust, {320, 10});
    EXPECT_NEAR(stepFrom(bench, dust).length(), fastStep, slack);
}

TEST(Mob61, ShootsFourSparksThatLastASecond) {
    ArenaBench bench;
    Mob00& dragon = bench.add(61);
    bench.player().setPosition(farCorner);
    const Point middle{400, 320};
    bench.playUntil([&] {
        // Held in place while waiting, so that the sparks start from a known point.
        dragon.setPosition(middle);
        return !bench.pictures("spark").empty();
    });
    bench.play(490ms);
    Point sum;
    for (const drive::Seen& spark : bench.pictures("spark")) {
        // The frame in which the sparks appear and the 490 ms after it make 50 steps, or 89.6
        // points.
        EXPECT_NEAR(distance(spark.at(), middle), 50 * slowStep, 2);
        sum += spark.at() - middle;
    }
    EXPECT_EQ(bench.pictures("spark").size(), 4U);
    // Four steps of equal length cancel out only if the sparks fly in opposite pairs.
    EXPECT_LT(sum.length(), 5);
    bench.play(500ms);
    EXPECT_TRUE(bench.pictures("spark").empty());
}

TEST(Mob72, FacesItsWayAndLaysAWebAfterEachStop) {
    ArenaBench bench;
    Mob00& spider = bench.add(72);
    const double heading = stepFrom(bench, spider).angle();
    // The picture is drawn a quarter turn ahead of the heading. The remainder removes whole turns
    // before the comparison.
    EXPECT_NEAR(std::remainder(bench.pictures("spider").at(0).rotation - degrees(heading), 360), 90, slack);

    bench.playUntil([&] { return stepFrom(bench, spider) == Point{}; });
    EXPECT_NEAR(bench.playUntil([&] { return !bench.pictures("web").empty(); }).count(), 480, 20);
    bench.play(600ms);
    EXPECT_TRUE(bench.units->isInWeb(open + Point{80, 0}));
    EXPECT_FALSE(bench.units->isInWeb(open + Point{85, 0}));
}

TEST(Mob81, CannotBeFrozenForTheTwoSecondsOfItsShield) {
    ArenaBench bench;
    Mob00& coal = bench.add(81);
    bench.player().setPosition(farCorner);
    const auto isShielded = [&] {
        coal.setPosition(open);
        return bench.look().sprite("safe").has_value();
    };
    bench.playUntil(isShielded);
    // Freezing during the shield is refused and answered with one scatter picture.
    coal.setFrozen(true);
    EXPECT_FALSE(coal.isFrozen());
    EXPECT_EQ(bench.pictures("scatter").size(), 1U);

    EXPECT_NEAR(bench.playUntil(std::not_fn(isShielded)).count(), 2000, 10);
    coal.setFrozen(true);
    EXPECT_TRUE(coal.isFrozen());
}

TEST(Mob82, FreezesOnTheThirtyFirstTouchAndThawingRefillsIt) {
    ArenaBench bench;
    Mob00& egg = bench.add(82);
    for (int round = 0; round < 2; ++round) {
        int touches = 0;
        for (; !egg.isFrozen() && touches < 100; ++touches) {
            // The egg is put back against the player before each frame, so every frame is one
            // touch. The second round comes from the other side and must again need 31, which
            // shows that thawing restores its full life.
            egg.setPosition(centreOf(bench.player()) + Point{round == 0 ? 40.0 : -40.0, 0});
            bench.play(bench.dt);
        }
        EXPECT_EQ(touches, 31);
        egg.setFrozen(false);
    }
    const int frame = bench.pictures("egg").at(0).frame;
    bench.run(300ms);
    EXPECT_NE(bench.pictures("egg").at(0).frame, frame);
}

TEST(Mob91, ThawsAllWithinReachAfterOneSwingUnlessItIsFrozenFirst) {
    ArenaBench bench;
    Mob00& reaper = bench.add(91, open);
    const Mob00& above = bench.addFrozen(open + Point{0, -110});
    const Mob00& below = bench.addFrozen(open + Point{0, 110});
    // At 130 this one is out of reach, while the two at 110 are within it.
    const Mob00& beyond = bench.addFrozen(open + Point{130, 0});
    bench.play(500ms);
    EXPECT_EQ(bench.pictures("sickle").size(), 1U);

    reaper.setFrozen(true);
    bench.play(1s);
    EXPECT_TRUE(bench.pictures("sickle").empty());
    EXPECT_TRUE(above.isFrozen());

    reaper.setFrozen(false);
    // The freeze came 500 ms into the swing. Thawing begins a whole new one, so the others thaw
    // after 1010 ms and not after the rest of the old swing.
    EXPECT_EQ(bench.playUntil([&] { return !above.isFrozen(); }), 1010ms);
    EXPECT_FALSE(below.isFrozen());
    EXPECT_TRUE(beyond.isFrozen());
}

} // namespace
