/*
 * Checks how mobs, shots, ice blocks, the character and fruit move and act on each other, in an
 * Arena without a game scene. A test places units, advances them with arena.run() or a unit's own
 * update(), and then asks either the units for their state or the Play for the pictures on show. A
 * battle frame is 20 ms, so waits such as 4980 ms and then 20 ms pin an event to a single frame.
 * After setStatus(Status::result) the tests pass updateResult to run(), which moves leaving mobs
 * and fruit instead of the battle. On the first screen a cell is 64 across, a unit's radius is 24
 * and the arena's centre is at 320, 320.
 */
#include "battle/Arena.h"
#include "battle/Units/Mob3.h"
#include "battle/Units/Mob4.h"

#include <gmock/gmock.h>
#include <map>
#include <ranges>
#include <set>

namespace {

using namespace platform;
using namespace Games;
using namespace Units;
using Data::MobRow;
using support::Arena;
using support::Strings;
using testing::Contains;

// The remainder is taken from the nearest multiple, so an angle just below one passes too:
// 269.9999999 by 90 leaves about -1e-7, where a plain modulo would leave almost 90.
bool isMultiple(double angle, double step) {
    return std::abs(std::remainder(angle, step)) < 1e-6;
}

/// The headings, in degrees, that a lone mob takes in two minutes among blocks. It must never be seen in a wall.
template <class Kind> std::vector<double> headingsOf() {
    Arena arena;
    arena.map.startPlay(BlockMap::scatter(40), 1);
    Unit& mob = arena.add<Kind>(arena.units.getStartPos());
    // The list opens with the heading the mob sets off on and grows only when the heading changes,
    // so a long straight walk counts once. Callers may rely on at least one entry.
    std::vector<double> headings{degrees(mob.heading())};
    for (int frame = 0; frame < 6000; ++frame) {
        mob.update(Arena::frame);
        const Data::Cell cell = arena.map.getTileFromPos(mob.position());
        EXPECT_TRUE(BlockMap::isInMap(cell) && !arena.map.maps().isBlock(cell));
        if (degrees(mob.heading()) != headings.back()) {
            headings.push_back(degrees(mob.heading()));
        }
    }
    EXPECT_GT(headings.size(), 50U);
    return headings;
}

TEST(Mobs, EachKindKeepsToItsHeadings) {
    const auto onMultiplesOf = [](double step, double offset = 0) {
        // The inner function is returned and used later, so it has to copy step and offset. With
        // step 90 and offset 45 a heading of 135 passes, as 135 - 45 = 90.
        return [=](double angle) { return isMultiple(angle - offset, step); };
    };
    EXPECT_TRUE(std::ranges::all_of(headingsOf<Mob2>(), onMultiplesOf(90)));
    EXPECT_TRUE(std::ranges::all_of(headingsOf<Mob3>(), onMultiplesOf(90, 45)));

    const auto loose = headingsOf<Mob1>();
    EXPECT_LT(std::ranges::count_if(loose, onMultiplesOf(45)), std::ssize(loose) / 5);
    const auto offset = [](double angle) { return std::abs(std::remainder(angle, 45)); };
    // No angle is more than 22.5 from a multiple of 45, so a jitter of 24 degrees shows up as 21
    // from the next multiple. Anything above 20 therefore proves a wide jitter.
    EXPECT_GT(std::ranges::max(loose | std::views::transform(offset)), 20) << "up to 24 degrees off";

    const auto exact = headingsOf<Mob4>();
    EXPECT_FALSE(isMultiple(exact.front(), 45)) << "it sets off like a wandering mob";
    // The first entry is left out because the starting heading follows another rule, checked just
    // above. The rest were chosen at turns.
    EXPECT_TRUE(std::all_of(exact.begin() + 1, exact.end(), onMultiplesOf(45)));
}

TEST(Mobs, OneThatNothingStopsWrapsAndTurnsAfterTwoToTenCells) {
    Arena arena({{3, 3}, {4, 3}, {3, 4}});
    MobRow ghost = Arena::plain;
    ghost.tile = ghost.frame = false;
    Unit& mob = arena.add<Mob2>({2, 3}, ghost);

    std::set<std::pair<int, int>> wraps; // The ways, by the sign of the jump on each axis.
    int cells = 0;
    std::set<int> runs;
    for (int frame = 0; frame < 20000; ++frame) {
        // The tuple holds copies, so the values from before the update are still there to compare
        // with afterwards.
        const auto [before, cell, heading] = std::tuple(mob.position(), mob.cell(), mob.heading());
        mob.update(Arena::frame);
        const Point jump = mob.position() - before;
        // The arena is 1216 by 832, so crossing from one edge to the other jumps more than 600,
        // which no ordinary step does. A jump to greater x means the mob went out on the left and
        // is noted as {1, 0}.
        if (std::abs(jump.x) > 600 || std::abs(jump.y) > 600) {
            wraps.emplace(std::abs(jump.x) > 600 ? (jump.x > 0 ? 1 : -1) : 0,
                          std::abs(jump.y) > 600 ? (jump.y > 0 ? 1 : -1) : 0);
        }
        // The cell is counted before the turn is looked at, so a cell entered in the turning frame
        // belongs to the run that ends there. The exchange below then starts the next run at 0.
        cells += mob.cell() != cell ? 1 : 0;
        if (mob.heading() != heading) {
            ASSERT_TRUE(isMultiple(degrees(mob.heading() - heading) + 90, 180)) << "not a right angle";
            runs.insert(std::exchange(cells, 0));
        }
    }
    EXPECT_EQ(wraps, (std::set<std::pair<int, int>>{{-1, 0}, {1, 0}, {0, -1}, {0, 1}})) << "from every edge";
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(*runs.begin(), 2);
    EXPECT_EQ(*runs.rbegin(), 10);
}

TEST(Mobs, AShieldComesAndGoesAndKeepsOffTheTouchButNotTheZone) {
    Arena arena;
    Unit& mob = arena.addStanding({12, 7}, &MobRow::shield);
    // The shield changes every 5000 ms: up at 5 s, down at 10 s and up again at 15 s. Each round
    // checks the state one frame before a change and the picture right after it, and the last
    // round leaves the shield up for the steps below.
    for (const bool isUp : {false, true, false}) {
        arena.run(4980ms);
        EXPECT_EQ(mob.isShield(), isUp);
        arena.run(20ms);
        EXPECT_EQ(arena.shown("shield"), isUp ? 0U : 1U);
    }

    arena.steer({1, 0});
    arena.run(1000ms);
    // The two centres come to rest 48 apart, a radius of 24 from each body. That is a touch, and
    // the shield keeps it from freezing the mob.
    EXPECT_NEAR(mob.position().x - arena.user().position().x, 48, 1e-3);
    EXPECT_FALSE(mob.isFrozen());

    arena.steer({-1, 0});
    // At 0.32 a millisecond, 400 ms away from the mob widen the gap from 48 to 176, and one more
    // frame to about 182. The zone reaches 120 plus the mob's 24, or 144. Walking back for 140 ms
    // brings the gap to about 138, which is inside. All this fits into the 5 s for which the
    // shield is up.
    arena.run(400ms);
    arena.units.setStatus(Item::item3, ItemStatus::doing);
    arena.run(20ms);
    EXPECT_FALSE(mob.isFrozen()) << "beyond the zone";
    arena.steer({1, 0});
    arena.run(140ms);
    EXPECT_TRUE(mob.isFrozen());
    EXPECT_TRUE(mob.isShield());
    EXPECT_EQ(arena.frozenCount, 1) << "it counts, shield or not";
}

TEST(Mobs, AShooterStandsToAimAndItsClockStandsWhileItIsFrozen) {
    Arena arena;
    MobRow shooter = Arena::plain;
    shooter.attack = true;
    shooter.speed = 2000;
    Unit& mob = arena.add({3, 3}, shooter);

    // The mob walks for 9000 ms and then stands for 1000 ms before it shoots. It still moves in
    // the frame that completes the 9000 ms, so the place it aims from is read after that frame.
    arena.run(8980ms);
    const Point walking = mob.position();
    arena.run(20ms);
    const Point aiming = mob.position();
    EXPECT_NE(aiming, walking);

    // The freeze of 5 s must not count towards the second of aiming: 980 ms after the thaw there
    // is still no shot, and 20 ms later there are four. The mob must not have walked in between
    // either.
    mob.setFrozen(true);
    arena.run(5000ms);
    mob.setFrozen(false);
    arena.run(980ms);
    EXPECT_EQ(arena.shown("shot"), 0U);
    arena.run(20ms);
    EXPECT_EQ(mob.position(), aiming);
    EXPECT_EQ(arena.shown("shot"), 4U);
    EXPECT_THAT(arena.play.takeSounds(), Contains("shot1"));
    arena.run(500ms);
    for (const drive::Seen& shot : arena.play.look().sprites("shot")) {
        // The shots were let go during the last frame of the run above and moved in that same
        // frame, so 500 ms later they have flown for 520 ms: 480 a second times 0.52 is 249.6.
        EXPECT_NEAR(distance(shot.at(), aiming), 20 * 24 * 0.52, 1e-6) << "twenty sizes a second, from its first frame";
    }
    arena.run(500ms);
    EXPECT_EQ(arena.shown("shot"), 0U);
}

TEST(Mobs, AVolleyFliesOverBlocksIceMobsAndTheRimAndOnlyTheCharacterStopsIt) {
    // Along one row: a block, an ice block and a mob in the way to the right, the rim close by on the left and above.
    Arena arena({{4, 4}});
    arena.addStanding({8, 4});
    arena.units.addMine(arena.map.getPosOfTile({6, 4}));
    const Point from = arena.map.getPosOfTile({2, 4});
    arena.units.addShot(from);
    arena.run(900ms);
    const std::vector<drive::Seen> shots = arena.play.look().sprites("shot");
    ASSERT_EQ(shots.size(), 4U);
    for (const drive::Seen& shot : shots) {
        // These shots were added between two frames, so they have flown just the 900 ms run here,
        // which is 432. The mob in column 8 is 6 * 64 = 384 away, so the one going right has
        // passed the block, the ice and the mob.
        EXPECT_NEAR(distance(shot.at(), from), 20 * 24 * 0.9, 1e-6);
    }
    EXPECT_FALSE(arena.user().isFrozen());

    // A mob walks on over ice blocks all round it.
    const Unit& walker = arena.add({5, 11});
    for (const Data::Cell cell : {Data::Cell{4, 10}, {5, 10}, {6, 10}, {4, 11}, {6, 11}, {4, 12}, {5, 12}, {6, 12}}) {
        arena.units.addMine(arena.map.getPosOfTile(cell));
    }
    bool isOverIce = false;
    for (int frame = 0; frame < 50; ++frame) {
        arena.run(Arena::frame);
        for (const auto& ice : arena.units.getIces()) {
            // At the start the nearest ice is 64 away from centre to centre, 16 more than the two
            // half widths together. An overlap can thus only come from the mob walking on over the
            // ice.
            isOverIce = isOverIce || getCollideArrow(ice->square(), walker.disc()).has_value();
        }
    }
    EXPECT_TRUE(isOverIce);
}

TEST(Mobs, AnIceBlockStopsTheCharacterUntilItMelts) {
    Arena arena;
    Unit& mob = arena.addStanding({3, 3}, &MobRow::mine);
    arena.run(7980ms);
    EXPECT_EQ(arena.shown("iceBlock"), 0U);
    arena.run(20ms);
    ASSERT_EQ(arena.shown("iceBlock"), 1U);
    EXPECT_NEAR(distance(arena.units.getIces().front()->square().centre, mob.position()), 0, 1e-3);

    // The ice reaches 24 to each side of its centre, and so does the character, which therefore
    // halts 48 short of it, at 320 + 100 - 48 = 372. Ice lasts 10 s: at 9980 ms it still holds the
    // character, and 200 ms later the way is open.
    arena.units.addMine(arena.user().position() + Point{100, 0});
    arena.steer({1, 0});
    // Empties the list of sounds, so that the thawing sound looked for below must come from the
    // runs after this point.
    arena.play.takeSounds();
    arena.run(9980ms);
    EXPECT_DOUBLE_EQ(arena.user().position().x, 320 + 100 - 48);
    const auto isSpark = [](const drive::Seen& seen) { return seen.kind == "rect" && seen.box.width == 6; };
    EXPECT_FALSE(std::ranges::any_of(arena.play.look().objects, isSpark)) << "it throws no sparks at ice";
    arena.run(200ms);
    EXPECT_GT(arena.user().position().x, 400);
    EXPECT_THAT(arena.play.takeSounds(), Contains("unfrozen1")) << "it thaws as it melts";
}

TEST(Mobs, TheyThawEachOtherByTouchAndByRange) {
    Arena arena;
    Unit& fire = arena.addStanding({3, 3}, &MobRow::range);
    Unit& near = arena.addStanding({4, 4});
    Unit& far = arena.addStanding({5, 3});
    for (Unit* mob : {&fire, &near, &far}) {
        mob->setFrozen(true);
    }
    arena.run(2000ms);
    EXPECT_EQ(arena.frozenCount, 3) << "a frozen mob thaws nobody";
    EXPECT_EQ(arena.play.takeSounds(), Strings{"frozen1"}) << "one burst for all three";

    fire.setFrozen(false);
    // The thawing ring reaches 72 plus a body's 24, or 96. The near mob is one cell off on both
    // axes, about 90.5 away, and thaws; the far one is two cells off, 128, and does not.
    arena.run(20ms);
    EXPECT_FALSE(near.isFrozen());
    EXPECT_TRUE(far.isFrozen());

    // The ring first flashes after a second, and then once in three and a half.
    for (const auto& [wait, rings] : {std::pair{960ms, 0U}, {20ms, 1U}, {500ms, 0U}, {2980ms, 0U}, {20ms, 1U}}) {
        arena.run(wait);
        EXPECT_EQ(arena.play.look().picture("Res/UIs/range.png").has_value(), rings == 1);
    }
}

TEST(Mobs, ARangeMobThawsAFrozenOneJustAsTheFrozenOnesPictureMeetsItsRing) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        // Walled into a corridor, the walker must come along it to the frozen mob at its end.
        Arena walled({{1, 12}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}}, {.size = screen});
        Unit& plug = walled.addStanding({6, 13});
        plug.setFrozen(true);
        MobRow fire = Arena::plain;
        fire.range = true;
        Unit& walker = walled.add<Mob2>({1, 13}, fire);
        const double plugRadius = walled.play.look().sprite("mob21").value().box.width / 2;
        std::optional<double> ringRadius;
        double closestFrozen = 1e9; // Between the centres, while the mob stays frozen.
        std::optional<double> thawedAt;
        // Only the walker is updated, in steps of 1 ms, so the gap changes very little between two
        // checks. The loop goes on until both the thaw and a flash of the ring have been seen,
        // since the flash supplies the radius to compare with. If either is missing after 60 s,
        // the assertion below fails.
        for (int step = 0; step < 60'000 && !(thawedAt && ringRadius); ++step) {
            walker.update(1ms);
            const double gap = distance(walker.position(), plug.position());
            if (plug.isFrozen()) {
                closestFrozen = std::min(closestFrozen, gap);
            } else if (!thawedAt) {
                thawedAt = gap;
            }
            if (step % 20 == 0 && !ringRadius) {
                if (const auto ring = walled.play.look().picture("Res/UIs/range.png")) {
                    ringRadius = ring->box.width / 2;
                }
            }
        }
        ASSERT_TRUE(thawedAt && ringRadius);
        // The two checks close in on the reach from both sides: the mob was frozen at no gap below
        // it, and the gap at the thaw is below it. On the first screen this is 72 + 24 = 96.
        const double reach = *ringRadius + plugRadius;
        EXPECT_LT(*thawedAt, reach);
        EXPECT_GE(closestFrozen, reach - 1e-9) << "it stays frozen outside the ring";
    }
}

TEST(Mobs, OneThatWalksIntoAFrozenMobStopsAtItAndThawsIt) {
    // Walled into a corridor, a walking mob must run into its frozen neighbour, and stops where their bodies meet.
    Arena walled({{1, 12}, {2, 12}, {3, 12}});
    Unit& plug = walled.addStanding({2, 13});
    plug.setFrozen(true);
    const Unit& walker = walled.add<Mob2>({1, 13});
    // The closest approach is kept over the whole run because the walker may turn away after the
    // touch. Bodies that overlapped in one frame only would still bring it below 48.
    double closest = 1e9;
    for (int frame = 0; frame < 250; ++frame) {
        walled.run(Arena::frame);
        closest = std::min(closest, distance(walker.position(), plug.position()));
    }
    EXPECT_FALSE(plug.isFrozen());
    EXPECT_GE(closest, 48 - 1e-9) << "one size from each centre";
}

/// The headings, in degrees, that a mob of a kind takes on being thawed again and again where it stands.
template <class Kind> std::set<double> headingsAfterThaws() {
    Arena arena;
    Unit& mob = arena.add<Kind>({5, 5});
    std::set<double> headings;
    // The mob is not updated in between, so a new heading can only come from the thaw itself.
    // Rounding to six decimals keeps tiny differences in the arithmetic from counting as separate
    // headings.
    for (int thaw = 0; thaw < 20; ++thaw) {
        mob.setFrozen(true);
        mob.setFrozen(false);
        headings.insert(std::round(degrees(mob.heading()) * 1e6) / 1e6);
    }
    return headings;
}

TEST(Mobs, AThawedMobSetsOffOnANewHeadingOfItsOwnKind) {
    const auto expectOnMultiples = [](const std::set<double>& headings, double step, double offset, const char* kind) {
        EXPECT_GT(headings.size(), 1U) << kind << " kept its heading";
        for (const double heading : headings) {
            EXPECT_TRUE(isMultiple(heading - offset, step)) << kind << " " << heading;
        }
    };
    expectOnMultiples(headingsAfterThaws<Mob2>(), 90, 0, "four-way");
    expectOnMultiples(headingsAfterThaws<Mob3>(), 90, 45, "diagonal");
    expectOnMultiples(headingsAfterThaws<Mob4>(), 45, 0, "eight-way");
    const std::set<double> loose = headingsAfterThaws<Mob1>();
    EXPECT_GT(loose.size(), 10U) << "wandering";
    EXPECT_LT(std::ranges::count_if(loose, [](double heading) { return isMultiple(heading, 45); }), 5)
        << "with its jitter";
}

TEST(Mobs, ABurstsSoundWaitsHalfASecondAfterTheLastOne) {
    Arena arena;
    // The bursts come at 0, 300, 480 and 500 ms. The last one sounds although a silent burst came
    // 20 ms before it, so the half second runs from the last burst that was heard.
    for (const auto& [wait, sounds] : {std::pair{0ms, 1U}, {300ms, 0U}, {180ms, 0U}, {20ms, 1U}}) {
        arena.run(wait);
        arena.addStanding({3, 3}).setFrozen(true);
        EXPECT_EQ(std::ranges::count(arena.play.takeSounds(), "frozen1"), sounds) << wait.count();
    }
}

TEST(Character, ItWalksAtItsItemsPaceAndSparksAgainstWhatStopsIt) {
    Arena arena({{15, 7}});
    // The first footprint comes on the eighth moving frame.
    arena.steer({1, 0});
    arena.run(140ms);
    EXPECT_EQ(arena.shown("trace"), 0U);
    arena.run(20ms);
    EXPECT_EQ(arena.shown("trace"), 1U);
    arena.run(140ms);
    // Up to here the character has walked for 300 ms at 0.32 a millisecond, which is 96. With the
    // first item the pace is 0.6, so the next 100 ms add 60.
    EXPECT_NEAR(arena.user().position().x, 320 + 300 * 0.32, 1e-6);
    arena.units.setStatus(Item::item1, ItemStatus::doing);
    arena.run(100ms);
    EXPECT_NEAR(arena.user().position().x, 320 + 300 * 0.32 + 100 * 0.6, 1e-6);
    EXPECT_GT(arena.shown("trace"), 0U);

    arena.run(1000ms);
    // The block's centre is at x = 640. Its half width of 32 and the character's radius of 24 come
    // off that, so the character stands at 584.
    EXPECT_DOUBLE_EQ(arena.user().position().x, arena.map.getPosOfTile({15, 7}).x - 32 - 24);
    arena.pad.release();
    arena.run(2000ms);
    EXPECT_GT(arena.play.look().animationCount, 5U) << "the sparks go on while it stands";
    const auto isSpark = [](const drive::Seen& seen) { return seen.kind == "rect" && seen.box.width == 6; };
    std::vector<drive::Seen> sparks = arena.play.look().objects;
    // What is kept are the rectangles 6 wide, which is how a spark is told from the other objects.
    std::erase_if(sparks, std::not_fn(isSpark));
    ASSERT_FALSE(sparks.empty());
    for (const drive::Seen& spark : sparks) {
        EXPECT_GT(spark.at().x, arena.user().position().x + 20) << "from its side towards the block";
    }

    arena.steer({0, -1});
    arena.run(2000ms);
    EXPECT_DOUBLE_EQ(arena.user().position().y, arena.map.pos.map.top() + 24);
}

TEST(Character, ItsZoneIsTenSizesAcrossAndTurnsAnEighthOfATurnASecond) {
    Arena arena;
    arena.units.setStatus(Item::item3, ItemStatus::doing);
    arena.run(20ms);
    const drive::Seen ring = arena.play.look().picture("Res/UIs/range.png").value();
    const double turn = radians(ring.rotation);
    // The box seen is the upright one around a turned square, so it is wider than the ring's side
    // of 240 by |cos| + |sin|: at 45 degrees it would be about 339.
    EXPECT_NEAR(ring.box.width, 10 * 24 * (std::abs(std::cos(turn)) + std::abs(std::sin(turn))), 1e-6);
    arena.run(1000ms);
    EXPECT_NEAR(arena.play.look().picture("Res/UIs/range.png")->rotation - ring.rotation, 45, 1e-6);
}

TEST(Character, ItsZoneFreezesAMobJustAsTheMobsPictureMeetsTheTurningRing) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        Arena arena({}, {.size = screen});
        const Unit& mob = arena.addStanding({14, 7});
        arena.units.setStatus(Item::item3, ItemStatus::doing);
        arena.steer({1, 0});
        // In steps of a millisecond, so that the step of the freeze tells the reach to a third of a unit.
        int steps = 0;
        for (; steps < 1000 && !mob.isFrozen(); ++steps) {
            const double gap = distance(arena.user().position(), mob.position());
            arena.units.update(1ms);
            const drive::Look look = arena.play.look();
            const drive::Seen ring = look.picture("Res/UIs/range.png").value();
            const drive::Seen body = look.sprite("mob21").value();
            const double turn = radians(ring.rotation);
            // Dividing by |cos| + |sin| undoes the turn and gives back the ring's own radius, 120
            // on the first screen. With the mob's 24 the reach is 144.
            const double ringRadius = ring.box.width / (std::abs(std::cos(turn)) + std::abs(std::sin(turn))) / 2;
            const double reach = ringRadius + body.box.width / 2;
            const double apart = distance(ring.at(), body.at());
            // Comparing the state with the distance in each step catches a freeze that comes too
            // early as well as one that comes too late.
            ASSERT_EQ(mob.isFrozen(), apart < reach) << apart << " apart, the ring and the mob reaching " << reach;
            ASSERT_LT(apart, gap) << "the character walks towards it";
        }
        EXPECT_TRUE(mob.isFrozen());
        EXPECT_GT(steps, 100) << "the mob started well outside the ring";
    }
}

TEST(Character, AFrozenMobStopsItWhereTheirBodiesMeet) {
    Arena arena;
    Unit& mob = arena.addStanding({12, 7});
    mob.setFrozen(true);
    arena.steer({1, 0});
    arena.run(1000ms);
    // The character comes to rest a radius of 24 from each centre, and its touch does not thaw the
    // mob.
    EXPECT_NEAR(mob.position().x - arena.user().position().x, 48, 1e-6);
    EXPECT_TRUE(mob.isFrozen());
}

TEST(Character, StunnedItStillFreezesWhatItsZoneReaches) {
    Arena arena;
    const Unit& mob = arena.addStanding({12, 7});
    // The shot starts 50 to the right and flies back at the character, hitting it within one
    // frame. The mob is two cells off, 128, and so inside the zone's reach of 144, although the
    // character can no longer walk.
    arena.units.addShot(arena.user().position() + Point{50, 0});
    arena.run(20ms);
    ASSERT_TRUE(arena.user().isFrozen());
    arena.units.setStatus(Item::item3, ItemStatus::doing);
    arena.run(20ms);
    EXPECT_TRUE(mob.isFrozen());
}

TEST(Character, EveryHitStunsItForTwoSecondsAfresh) {
    Arena arena;
    const Point start = arena.user().position();
    // A shot that flies by a little more than a size off its centre misses it.
    arena.units.addShot(start + Point{100, 50});
    arena.run(1000ms);
    EXPECT_FALSE(arena.user().isFrozen());
    // The second hit comes about 1500 ms into the first stun. Without a fresh start the stun would
    // end some 480 ms into the second wait and the steering would move the character. It stays at
    // its start for the full 2000 ms and is free 40 ms later.
    for (const Millis wait : {1500ms, 2000ms}) {
        arena.units.addShot(start + Point{50, 0});
        arena.run(20ms);
        arena.steer({0, 1});
        arena.run(wait);
    }
    EXPECT_TRUE(arena.user().isFrozen());
    EXPECT_EQ(arena.user().position(), start);
    arena.run(40ms);
    EXPECT_FALSE(arena.user().isFrozen());
    EXPECT_NE(arena.user().position(), start);
}

TEST(ResultPhase, ItClearsTheHazardsAndOnlyFrozenMobsLeaveFruit) {
    Arena arena;
    arena.add({1, 1}).setFrozen(true);
    // This mob is left unfrozen, so the freeze is not a full one and no prize fruit may come on
    // top of the frozen mob's own.
    const Unit& walker = arena.add({19, 13});
    arena.units.addMine({0, 0});
    arena.units.addShot({0, 0});
    arena.user().setFrozen(true);
    arena.run(20ms);

    arena.units.setStatus(Status::result);
    EXPECT_FALSE(arena.user().isFrozen());
    EXPECT_EQ(arena.shown("shot"), 0U);
    EXPECT_EQ(arena.shown("iceBlock"), 0U);
    EXPECT_EQ(arena.shown("stun"), 0U);
    EXPECT_EQ(arena.shown("ice"), 1U) << "only the frozen mob's";

    // Each goes on a diagonal at its pace, facing the way it goes; the frozen one spins a turn a second.
    const Point from = walker.position();
    const std::vector<drive::Seen> before = arena.play.look().sprites("mob21");
    // From here on run() calls updateResult. In 100 ms each mob moves 24 on both axes, and the
    // frozen one turns 36 degrees, a tenth of a turn. The set of turns does not depend on which
    // mob is drawn first.
    arena.run(100ms, &UnitManager::updateResult);
    const Point way = walker.position() - from;
    EXPECT_NEAR(std::abs(way.x), 24, 1e-9);
    EXPECT_NEAR(std::abs(way.y), 24, 1e-9);
    const std::vector<drive::Seen> after = arena.play.look().sprites("mob21");
    ASSERT_EQ(after.size(), before.size());
    std::multiset<double> turns;
    for (std::size_t mob = 0; mob < after.size(); ++mob) {
        turns.insert(std::round(after[mob].rotation));
        EXPECT_EQ(after[mob].isMirrored, after[mob].at().x > before[mob].at().x) << "the pictures face left";
    }
    EXPECT_EQ(turns, (std::multiset<double>{0, 36}));

    for (int frame = 0; frame < 400 && arena.units.getFruits().empty(); ++frame) {
        arena.run(20ms, &UnitManager::updateResult);
    }
    ASSERT_FALSE(arena.units.getFruits().empty());
    const Box& map = arena.map.pos.map;
    for (int frame = 0; frame < 1000; ++frame) {
        ASSERT_LE(arena.units.getFruits().size(), 1U);
        for (const auto& fruit : arena.units.getFruits()) {
            // The box reaches 24.5 beyond the arena on each side, so the fruit's centre may go as
            // far as the rim, 24 out, with half a unit to spare.
            ASSERT_TRUE((Box{map.x, map.y, map.width + 49, map.height + 49}.contains(fruit->square().centre)));
        }
        arena.run(20ms, &UnitManager::updateResult);
    }
    EXPECT_TRUE(arena.units.getMobs().empty());
    // The character stands in the arena and may catch the fruit on its round, so the fruit is
    // looked for in both places. The check on the kinds below also passes when nothing was caught.
    EXPECT_EQ(arena.units.getFruits().size() + arena.caught.size(), 1U) << "it circles until it is caught";
    EXPECT_THAT(arena.caught, testing::Each(4)) << "no prize without a full freeze";

    arena.units.setStatus(Status::showResult);
    arena.play.run(500ms);
    EXPECT_NEAR(arena.play.look().sprite("user").value().alpha, 0.5, 0.05) << "it fades out in a second";
}

TEST(ResultPhase, AMobIsGoneOnceWhollyOffTheArenaAndAFrozenOneDropsItsFruitWhereItLeft) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        Arena arena({}, {.size = screen});
        const double unit = shell::meta().unitSize;
        const Box onOrInRim = arena.map.pos.map.grown(unit + 1e-9);
        std::vector<Unit*> leaving;
        for (const Data::Cell cell : {Data::Cell{3, 3}, {16, 3}, {3, 11}, {16, 11}, {6, 7}, {13, 7}}) {
            leaving.push_back(&arena.add(cell));
        }
        arena.add({9, 2}).setFrozen(true);
        // The first four of the six are frozen along with the one at 9,2. That makes five frozen
        // mobs, which must leave fruit, and two walking ones, which must not.
        for (int mob = 0; mob < 4; ++mob) {
            leaving[mob]->setFrozen(true);
        }
        arena.run(Arena::frame);
        arena.units.setStatus(Status::result);

        std::size_t fruits = 0;
        for (int frame = 0; frame < 500 && !arena.units.getMobs().empty(); ++frame) {
            // Places and states are copied before the update, because a mob that leaves in this
            // frame is no longer in the list afterwards.
            std::vector<std::pair<Point, bool>> before; // Where each was, and whether frozen.
            for (const auto& mob : arena.units.getMobs()) {
                before.emplace_back(mob->position(), mob->isFrozen());
            }
            const std::size_t picturesBefore = arena.play.look().spritesStarting("mob").size();
            arena.units.updateResult(Arena::frame);
            const std::size_t gone = before.size() - arena.units.getMobs().size();
            EXPECT_EQ(arena.play.look().spritesStarting("mob").size(), picturesBefore - gone) << "its picture goes";
            for (const auto& mob : arena.units.getMobs()) {
                ASSERT_TRUE(onOrInRim.contains(mob->position())) << "it leaves the moment it is wholly out";
            }
            // A fruit has taken its first step by the end of the frame that drops it.
            const double fruitStep = unit * 20 / 110;
            // Only fruits past the previous count are new in this frame; older ones have moved on
            // round the rim and would not fit the checks.
            const auto& dropped = arena.units.getFruits();
            for (std::size_t fruit = fruits; fruit < dropped.size(); ++fruit) {
                const Point at = dropped[fruit]->square().centre;
                const Box& map = arena.map.pos.map;
                // The largest of the four differences tells how far the fruit lies beyond the
                // nearest edge; it would be negative inside the arena. On the first screen it must
                // be between 24 - 4.36 and 24, as the first step may already lead back inwards.
                const double out =
                    std::max({map.left() - at.x, at.x - map.right(), map.top() - at.y, at.y - map.bottom()});
                EXPECT_LE(out, unit + 1e-9) << at;
                EXPECT_GE(out, unit - fruitStep - 1e-9) << at << ": a size beyond the edge, wholly out of the arena";
                const auto from = std::ranges::find_if(before, [&](const auto& was) {
                    // In one frame a mob moves unit / 5 on each axis and the fruit 2 * unit / 11,
                    // which are 4.8 and 4.36 on the first screen. Together, and along a diagonal,
                    // the fruit can be at most about 13 from where its mob was.
                    return was.second && distance(was.first, at) < (unit * 20 / 100 + fruitStep) * std::sqrt(2) + 1e-9;
                });
                EXPECT_NE(from, before.end()) << at << ": where a frozen mob crossed the rim in this frame";
            }
            fruits = dropped.size();
        }
        EXPECT_TRUE(arena.units.getMobs().empty());
        EXPECT_EQ(fruits + arena.caught.size(), 5U) << "one from each frozen mob, and none from the others";
    }
}

TEST(ResultPhase, LeavingMobsCrossBlocksThatStillStopTheCharacter) {
    // Blocks on all four diagonals of the mob, and one to the character's right.
    Arena arena({{4, 4}, {6, 4}, {4, 6}, {6, 6}, {12, 7}});
    const Unit& mob = arena.add({5, 5});
    arena.units.setStatus(Status::result);
    const Point from = mob.position();
    arena.steer({1, 0});
    arena.run(1000ms, &UnitManager::updateResult);
    // 24 in 100 ms makes 240 on each axis in a second, right through the block one cell off. The
    // nearest edge is 288 away, so the mob is still in the arena and the reference to it holds.
    EXPECT_NEAR(std::abs(mob.position().x - from.x), 240, 1e-9);
    EXPECT_NEAR(std::abs(mob.position().y - from.y), 240, 1e-9);
    EXPECT_DOUBLE_EQ(arena.user().position().x, arena.map.getPosOfTile({12, 7}).x - 32 - 24);
}

TEST(ResultPhase, AFullFreezeAddsAFruitOfTheFirstKindsThatTurnsTheOtherWay) {
    Arena arena;
    const Point start = arena.map.pos.map.centre() + Point{200, 100};
    // No mob has been added, and that counts as a full freeze: each call gives two fruits, one of
    // the usual kind and one prize, hence 60 from 30 calls.
    for (int mob = 0; mob < 30; ++mob) {
        arena.units.addFruit(start, Direction::downRight, std::nullopt);
    }
    ASSERT_EQ(arena.units.getFruits().size(), 60U);
    std::map<std::string, int> kinds;
    for (const drive::Seen& fruit : arena.play.look().spritesStarting("fruit")) {
        ++kinds[fruit.sequence];
    }
    EXPECT_EQ(kinds["fruit4"], 30) << "the opened kinds from the fourth on";
    for (const char* prize : {"fruit1", "fruit2", "fruit3"}) {
        EXPECT_GT(kinds[prize], 3) << prize;
    }

    arena.run(20ms, &UnitManager::updateResult);
    const auto& fruits = arena.units.getFruits();
    for (std::size_t pair = 0; pair < fruits.size(); pair += 2) {
        // The two fruits of one call stand next to each other in the list. After one step their
        // midpoint is still the start, so they moved equally far in opposite directions.
        const Point one = fruits[pair]->square().centre;
        const Point other = fruits[pair + 1]->square().centre;
        EXPECT_NE(one, other);
        EXPECT_NEAR(distance((one + other) * 0.5, start), 0, 1e-9) << "they set off opposite ways";
    }
    arena.units.setStatus(Status::showResult);
    arena.play.run(500ms);
    for (const drive::Seen& fruit : arena.play.look().spritesStarting("fruit")) {
        ASSERT_NEAR(fruit.alpha, 0.5, 0.05) << "they fade out in a second";
    }

    // Without a full freeze, the prize does not come.
    arena.units.endPlay();
    arena.units.startPlay({});
    // One walking mob is enough to make the freeze less than full, so the same call now adds a
    // single fruit.
    arena.add({1, 1});
    arena.run(20ms);
    arena.units.addFruit(start, Direction::downRight, std::nullopt);
    EXPECT_EQ(arena.units.getFruits().size(), 1U);
}

TEST(ResultPhase, FruitGoesDiagonallyAndTurnsItsOwnWayAtTheRim) {
    struct Case {
        Direction exit;
        int turn;
        std::vector<Point> steps; ///< Frame by frame, in steps of one frame's travel.
    };
    // At the right edge of the rim, as a mob that left to the right drops it.
    const Case cases[] = {
        {Direction::downRight, 1, {{-1, 1}, {-1, 1}}},
        {Direction::downRight, -1, {{0, -1}, {-1, -1}, {-1, -1}}},
        {Direction::upRight, 1, {{0, 1}, {-1, 1}}},
        {Direction::upRight, -1, {{-1, -1}, {-1, -1}}},
    };
    for (const auto& [exit, turn, steps] : cases) {
        Arena arena;
        const double step = 24.0 * 20 / 110;
        Point at{arena.map.pos.map.right() + 24, arena.map.pos.map.centre().y};
        // The fruit is built by hand here, so that its way of turning can be chosen. Turning 1
        // from down right leads down left, straight back in. Turning -1 leads up right first,
        // still outwards at this edge, so that frame brings only the step up, and the way in
        // follows with the next.
        Fruit fruit(arena.units, 5, Disc{at, 24}, exit, turn);
        for (const Point way : steps) {
            fruit.update(Arena::frame);
            // The expected place adds up over the frames, so a wrong step shows in its own frame.
            at += way * step;
            ASSERT_NEAR(distance(fruit.square().centre, at), 0, 1e-9) << static_cast<int>(exit) << ", " << turn;
        }
    }
}

TEST(ResultPhase, AFruitThatMeetsTheStandingCharacterIsCaughtAtOnce) {
    Arena arena;
    // This mob walks, so the freeze is not full and the call below adds only one fruit, which
    // makes the list of catches exact.
    arena.add({1, 1});
    arena.run(20ms);
    arena.units.setStatus(Status::result);
    arena.units.addFruit(arena.user().position() + Point{10, 0}, Direction::upLeft, std::nullopt);
    arena.play.takeSounds();
    arena.run(20ms, &UnitManager::updateResult);
    EXPECT_TRUE(arena.units.getFruits().empty());
    EXPECT_EQ(arena.caught, std::vector{4});
    EXPECT_EQ(arena.play.takeSounds(), Strings{"fruit1"});

    // Its picture flies up off the arena.
    double highest = arena.user().position().y;
    for (int frame = 0; frame < 10; ++frame) {
        if (const auto flying = arena.play.look().sprite("fruit4")) {
            highest = std::min(highest, flying->at().y);
        }
        arena.play.run(Arena::frame);
    }
    EXPECT_FALSE(arena.play.look().sprite("fruit4"));
    EXPECT_LT(highest, arena.map.pos.map.top() + 100);
}

TEST(ResultPhase, ACatchTakesATouchOfTheFruitsSquareAndTheCharactersDisc) {
    // The fruit's square has to touch the character's disc, on a side or at a corner.
    const std::pair<Point, bool> touches[] = {
        {{46, 0}, true}, {{0, -46}, true}, {{38, 38}, true}, {{50, 0}, false}, {{42, -42}, false}};
    // The square and the disc both reach 24. At 46, 0 the near side is 22 from the centre, a
    // touch; at 50, 0 it is 26, a miss. At 38, 38 the corner is 14 off on both axes, about 19.8,
    // and is caught, though two discs would not meet there. At 42, -42 the corner is about 25.5
    // away and misses, though two squares would overlap.
    for (const auto& [offset, isCaught] : touches) {
        Arena apart;
        apart.add({1, 1}); // Not a full freeze: one fruit to each mob.
        apart.run(20ms);
        apart.units.setStatus(Status::result);
        apart.units.addFruit(apart.user().position() + offset, Direction::upLeft, std::nullopt);
        apart.run(20ms, &UnitManager::updateResult);
        EXPECT_EQ(apart.caught.size(), isCaught ? 1U : 0U) << offset.x << ", " << offset.y;
    }
}

TEST(UnitManager, WithoutACharacterItRefusesToNameOneAndPassesNoticesOnToTheMobs) {
    Arena arena;
    arena.add({12, 7});
    arena.units.addShot(arena.map.getPosOfTile({3, 3}));
    arena.units.addMine(arena.map.getPosOfTile({5, 5}));
    arena.units.endPlay();
    EXPECT_THROW(arena.units.getUser(), std::logic_error);
    for (const char* left : {"user", "mob21", "shot", "iceBlock"}) {
        EXPECT_EQ(arena.shown(left), 0U) << left << " outlives its battle";
    }

    // As the workbench uses it: mobs of its own, and no character.
    arena.add({12, 7});
    // Notices and updates for the result must go through without a character to receive them; only
    // asking for it throws. The mob is still there after one frame, as it has not reached the rim
    // yet.
    arena.units.setStatus(Item::item2, ItemStatus::doing);
    arena.units.setStatus(Status::result);
    arena.run(20ms, &UnitManager::updateResult);
    EXPECT_EQ(arena.units.getMobs().size(), 1U);
    EXPECT_THROW(arena.units.getUser(), std::logic_error);
}

TEST(Sizes, WhatIsInTheArenaIsTwoUnitsAcrossAndABlockOneCell) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        Arena arena({{3, 3}}, {.size = screen});
        const double unit = shell::meta().unitSize;
        const double cell = std::ceil(2 * shell::meta().tileSize);
        arena.addStanding({5, 5}).setFrozen(true);
        arena.addStanding({7, 3}, &MobRow::shield);
        arena.addStanding({3, 10}, &MobRow::range);
        // This ends one frame before the shield goes up at 5000 ms, so the shield is checked only
        // after the further 20 ms below.
        arena.run(4980ms);
        arena.units.addShot(arena.map.getPosOfTile({15, 3}));
        arena.units.addMine(arena.map.getPosOfTile({15, 10}));
        arena.units.addFruit(arena.map.getPosOfTile({17, 7}), Direction::downRight, std::nullopt);
        arena.units.setStatus(Item::item3, ItemStatus::doing);

        const drive::Look look = arena.play.look();
        const auto expectSide = [](const std::vector<drive::Seen>& seen, double side, const char* what) {
            ASSERT_FALSE(seen.empty()) << what;
            for (const drive::Seen& each : seen) {
                if (each.file == "Res/UIs/range.png") {
                    continue; // The rings' sheet has a sequence of that name too.
                }
                EXPECT_NEAR(each.box.width, side, 1e-6) << what;
                EXPECT_NEAR(each.box.height, side, 1e-6) << what;
            }
        };
        for (const char* sequence : {"user", "mob21", "ice", "shot", "iceBlock", "fruit4"}) {
            expectSide(look.sprites(sequence), 2 * unit, sequence);
        }
        expectSide(look.sprites("tile"), cell, "block");
        // The rings: the thawing mob's, and the character's zone, which turns.
        for (const drive::Seen& ring : look.objects) {
            if (ring.file != "Res/UIs/range.png") {
                continue;
            }
            const double turn = radians(ring.rotation);
            // The zone is centred on the character, which tells it from the thawing ring round the
            // mob: 10 units across against 6.
            const bool isZone = distance(ring.at(), arena.user().position()) < 1;
            EXPECT_NEAR(ring.box.width,
                        (isZone ? 10 : 6) * unit * (std::abs(std::cos(turn)) + std::abs(std::sin(turn))), 1e-6)
                << (isZone ? "zone" : "thawing ring");
        }
        arena.run(20ms);
        expectSide(arena.play.look().sprites("shield"), 2 * unit, "shield");

        // A footprint is a third wider than a unit, whichever way it is turned.
        arena.steer({0, 1});
        // 160 ms are the eight moving frames up to the first footprint, so just one is expected
        // near the character.
        arena.run(160ms);
        std::vector<drive::Seen> traces = arena.play.look().sprites("trace");
        std::erase_if(traces, [&](const drive::Seen& seen) {
            return distance(seen.at(), arena.user().position()) > unit; // The ice block's burst flies elsewhere.
        });
        ASSERT_EQ(traces.size(), 1U);
        const double turn = radians(traces.front().rotation);
        EXPECT_NEAR(traces.front().box.width, 4 * unit / 3 * (std::abs(std::cos(turn)) + std::abs(std::sin(turn))),
                    1e-6);
    }
}

} // namespace
