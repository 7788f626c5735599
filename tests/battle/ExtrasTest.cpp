/*
 * Checks the mine grid, the fixed kinds of mob and three staged scenes against places and counts
 * worked out by hand. The grid and scene tests drive a Play: they press, drag and run it forward
 * in time, then ask it for a Look, the list of objects on show at that moment. A Look does not
 * follow what happens later, so the tests take a new one after running on. The mob tests need no
 * scene: they put one unit into an Arena and update it frame by frame. Coordinates have y growing
 * downwards.
 */
#include "Arena.h"
#include "battle/Games/TileManager.h"
#include "battle/Units/FixedMobs.h"
#include "battle/Units/Mob.h"

#include <algorithm>
#include <set>

namespace {

using namespace platform;
using namespace Units;
using Data::Cell;
using support::Arena;
using support::Play;

using Cells = std::set<std::pair<int, int>>;

// Starts from the full 31 by 43 cells and strikes out the cell under each mine sprite, so what
// remains are the cells the text has cleared. Because erase must return 1, two sprites on one cell
// or a sprite off the grid fail here, whatever the caller compares. Play is declared before the
// grid and so outlives it.
Cells clearedBy(std::string_view gridFile) {
    const Play play(support::programOf(shell::initDataManager));
    const Games::TileManager grid(newGroup());
    grid.applyGrid(gridFile);

    Cells cleared;
    // Cells count from one, row by row: number 32 is 32 % 31 + 1 = 2 across and 32 / 31 + 1 = 2
    // down.
    for (int cell = 0; cell < 31 * 43; ++cell) {
        cleared.insert({cell % 31 + 1, cell / 31 + 1});
    }
    for (const drive::Seen& tile : play.look().sprites("mine")) {
        const auto [i, j] = grid.getTileFromPos(tile.at());
        EXPECT_EQ(cleared.erase({i, j}), 1);
    }
    return cleared;
}

TEST(MineGrid, ReadsRowsOfValuesAndSkipsWhatIsNoValueOrBeyondTheGrid) {
    std::string longLine;
    for (int column = 1; column <= 30; ++column) {
        longLine += "0,";
    }
    // A value other than 0 clears its cell, and a field that is no number takes up no column. In
    // the second text the empty field before 2 is passed over, so 2 lands in column 1 of row 2. In
    // the fourth only 0 and 7 count, as columns 1 and 2. An empty line does use up a row: two of
    // them put the next values in row 3. The last two texts run past column 31 and row 43, and the
    // surplus is dropped.
    const std::vector<std::pair<std::string, Cells>> cases{
        {"", {}},
        {"0,0,1\n,2,0", {{3, 1}, {1, 2}}},
        {"\n\r\n 0 ,\t-0.5\r\n", {{2, 3}}},
        {"x,0,1x,,7", {{2, 1}}},
        {longLine + "1,1,1\n0", {{31, 1}}},
        {std::string(42, '\n') + "1\n1\n1", {{1, 43}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(clearedBy(text), expected) << text;
    }
}

TEST(MineGrid, FindsCellsOnBordersAndCutsBlocksToTheGrid) {
    const Play play(support::programOf(shell::initDataManager));
    const Games::TileManager grid(newGroup());
    // Cells are 20 wide here about a centre at 320, 320, so x = 310 is the border of columns 15
    // and 16, and y = 330 that of rows 22 and 23. A point on a border goes to the higher number.
    EXPECT_EQ(grid.getTileFromPos({310, 330}), (Cell{16, 23}));
    // Far off to the left, the range is cut to column 1. In the last corner it reaches one cell
    // back but is cut at 31, 43.
    EXPECT_EQ(grid.getCollideTiles({-500, 320}).first, (Cell{1, 21}));
    const auto [first, last] = grid.getCollideTiles(grid.getPosOfTile({31, 43}).centre());
    EXPECT_EQ(std::pair(first, last), std::pair(Cell{30, 42}, Cell{31, 43}));
}

TEST(MinesScene, LaysItsGridUnderTheUnitsOfABattleAndMovesItWithTheCamera) {
    Play play("mines");
    const std::string file = support::resources().readFile("Res/Tiles/1.txt");
    const auto before = play.look().sprites("mine");
    // This count holds only while the digit 0 stands in the file as a whole value: a 10 would be
    // counted here and yet clear its cell.
    ASSERT_EQ(before.size(), std::ranges::count(file, '0'));

    play.run(2100ms);
    // Dragging 100 upwards sends the user up the arena, so the camera shifts the grid down the
    // screen, to a greater y.
    play.down({0, 300});
    play.move({0, 200});
    play.run(200ms);
    const drive::Look look = play.look();
    EXPECT_GT(look.sprites("mine").front().box.y, before.front().box.y + 30);
    EXPECT_LT(std::ranges::find(look.objects, "mine", &drive::Seen::sequence),
              std::ranges::find(look.objects, "user", &drive::Seen::sequence));
    play.runToScene("Scenes.Map", 3min);
}

/// Whether the mob ever leaves the arena, and whether it ever lies inside a block. Its row says the opposite.
template <class Kind> void expectRules(bool wraps, bool passesBlocks) {
    std::vector<Cell> blocks;
    // Each pass adds four blocks: i = 3 gives 3,1 and 2,4 and 3,10 and 2,13. Row 7, where the mob
    // starts, stays open.
    for (int i = 3; i <= 18; i += 3) {
        blocks.insert(blocks.end(), {{i, 1}, {i - 1, 4}, {i, 10}, {i - 1, 13}});
    }
    Arena arena(blocks);
    // In a row, a true frame keeps a mob in at the edges and a true tile stops it at blocks, so
    // copying the expected flags asks for the reverse. Mob11 should stay in and pass blocks, while
    // its row says to wrap and to stop; obeying the row would fail on both counts.
    Data::MobRow row = Arena::plain;
    row.speed = 40;
    row.frame = wraps;
    row.tile = passesBlocks;
    Unit& mob = arena.add<Kind>({1, 7}, row);

    bool wasOutside = false;
    bool wasInBlock = false;
    // Both flags stick once set. A kind that may leave has to do so at least once in the 10,000
    // frames, and one that may not is checked after each of them.
    for (int frame = 0; frame < 10'000; ++frame) {
        mob.update(Arena::frame);
        wasOutside = wasOutside || !arena.map.pos.map.contains(mob.position());
        wasInBlock = wasInBlock || arena.map.maps().isBlock(arena.map.getTileFromPos(mob.position()));
    }
    EXPECT_EQ(std::pair(wasOutside, wasInBlock), std::pair(wraps, passesBlocks)) << typeid(Kind).name();
}

template <class... Kinds> void expectRulesOfEach(bool wraps, bool passesBlocks) {
    (expectRules<Kinds>(wraps, passesBlocks), ...);
}

TEST(FixedMobs, KeepTheirOwnRulesForEdgesAndBlocksWhateverTheirRowSays) {
    expectRulesOfEach<Mob11, Mob12, Mob13>(false, true);
    expectRulesOfEach<Mob21, Mob22, Mob23>(true, false);
    expectRulesOfEach<Mob31, Mob32, Mob33>(true, true);
}

TEST(FixedMobs, TheRowlessMobTurnsOnlyAtTheEdgesAndIgnoresTheSlowingItem) {
    Arena arena;
    Mob& mob = arena.units.addUnit<Mob>({4, 4});
    mob.setStatus(Games::Item::item2, Games::ItemStatus::doing);
    const Point start = mob.position();
    mob.update(96ms);
    // 24 in 96 ms is 0.25 a millisecond, the full pace, although the slowing item is on.
    EXPECT_NEAR(distance(start, mob.position()), 24, 1e-9);

    const Box& map = arena.map.pos.map;
    int turns = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        const double before = mob.heading();
        mob.update(Arena::frame);
        if (mob.heading() != before) {
            ++turns;
            EXPECT_NEAR(std::remainder(degrees(mob.heading()), 90), 0, 1e-9);
            // Adding 90 first tells a quarter turn from a reversal: a change of 90 makes 180 and
            // leaves 0, while a change of 180 makes 270 and leaves 90.
            EXPECT_NEAR(std::remainder(degrees(mob.heading() - before) + 90, 180), 0, 1e-9) << "a right angle";
            // This box shares the arena's centre and is 24.5 smaller on each side. A mob's centre
            // stays 24 from the edge, so one that turns more than half a unit before reaching it
            // fails.
            EXPECT_FALSE((Box{map.x, map.y, map.width - 49, map.height - 49}.contains(mob.position())));
        }
    }
    EXPECT_GT(turns, 5);
}

TEST(FixedMobsScene, PlaysARealBattleWithAllTenUntilTheirFruitIsSaved) {
    Play play("fixed-mobs", {}, {{"gamefile.json", R"({"item3":99})"}});
    EXPECT_EQ(play.look().spritesStarting("mob").size(), 10);
    EXPECT_TRUE(play.look().text("0/10"));

    // Chases fruit, or else mobs, with the freezing zone on.
    while (play.scene() == "Scenes.Game" && play.time() < 3min) {
        // The old drag ends before the tap, and a new one starts after it, 50 long towards the
        // first prey. Without a user or prey in view the step goes by unsteered. If the battle
        // does not end, the limit of three minutes ends the loop and the scene check below fails.
        const drive::Look look = play.look();
        const auto prey = look.spritesStarting(look.text("SCORE") ? "mob" : "fruit");
        const auto user = look.sprite("user");
        play.up({0, 300});
        play.tap({792, 352});
        if (user && !prey.empty()) {
            play.down({0, 300});
            play.move(Point{0, 300} + polar(50, (prey.front().at() - user->at()).angle()));
        }
        play.run(200ms);
    }
    EXPECT_EQ(play.scene(), "Scenes.Map");
    EXPECT_GT(std::ranges::count(play.takeSounds(), "frozen1"), 0);
    EXPECT_GT(play.saved("fruitfile.json").items().at(3).whole(), 0);
}

TEST(EarlyUnitsScene, ThePadMovesThePlayersWhileTheMobsRoamOverLabelledTiles) {
    Play play("early-units");
    play.run(20ms, 20ms);
    // In the arena, measured from the label of its centre cell.
    const auto placeOf = [&](const char* name) {
        // The camera moves both labels alike, so the difference holds still unless the unit itself
        // moves.
        return play.look().text(name)->at() - play.look().text("10,7:0")->at();
    };
    const Point user = placeOf("User");
    const Point unit01 = placeOf("Unit01");

    play.down({0, 300});
    play.move({-30, 260});
    play.run(400ms, 20ms);
    play.up({-30, 260});
    play.run(1s);
    // The drag goes 30 left and 40 up, a length of 50. At 0.25 a millisecond, 400 ms cover 100 in
    // that direction: 60 left and 80 up. The second after the release must add nothing.
    EXPECT_NEAR(distance(placeOf("User"), user + Point{-60, -80}), 0, 1e-6);
    EXPECT_NEAR(distance(placeOf("Unit01"), unit01 + Point{-60, -80}), 0, 1e-6);

    // Blocks stop them: neither centre ever gets onto a block's cell.
    const drive::Look seen = play.look();
    std::vector<Point> blocks;
    for (const std::string& label : seen.texts()) {
        if (label.ends_with(":1")) {
            blocks.push_back(seen.text(label)->at() - seen.text("10,7:0")->at());
        }
    }
    ASSERT_FALSE(blocks.empty());
    const auto isOnBlock = [&](Point at) {
        return std::ranges::any_of(
            blocks, [&](Point block) { return std::abs(at.x - block.x) < 32 && std::abs(at.y - block.y) < 32; });
    };
    for (const char* name : {"Unit", "Mob01"}) {
        double walked = 0;
        for (int step = 0; step < 200; ++step) {
            const Point before = placeOf(name);
            play.run(100ms, 20ms);
            walked += distance(before, placeOf(name));
            ASSERT_TRUE((Box{0, -24, 19 * 64 - 47, 13 * 64 - 47}.contains(placeOf(name)))) << name;
            ASSERT_FALSE(isOnBlock(placeOf(name))) << name;
        }
        // 200 steps of 100 ms at 0.25 make 5000. The sum is of straight lines between samples, so
        // a turn within a step cuts its corner and shortens it; the tolerance of 500 leaves room
        // for that.
        EXPECT_NEAR(walked, 0.25 * 20'000, 500) << name;
    }

    const drive::Look look = play.look();
    EXPECT_TRUE(look.text("0,7:-1"));
    const auto blockLabels = std::ranges::count_if(look.texts(), [](const auto& text) { return text.ends_with(":1"); });
    EXPECT_GT(blockLabels, 0);
    EXPECT_EQ(look.sprites("mine").size(), blockLabels);
}

TEST(MinesScene, CoversCellsOfItsOwnSizeOnALatticeAboutTheLayoutsCentre) {
    for (const auto& [screen, cell] : {std::pair{Size{1136, 640}, 20.0}, {Size{1024, 768}, 15.0}}) {
        SCOPED_TRACE(cell);
        const Play play("mines", {.size = screen});
        const auto tiles = play.look().sprites("mine");
        ASSERT_FALSE(tiles.empty());
        for (const drive::Seen& tile : tiles) {
            ASSERT_EQ(tile.box.size(), (Size{cell, cell}));
            // 31 columns and 43 rows are 15 and 21 steps to either side of a middle cell, so the
            // offsets from the centre come to whole cells.
            const Point steps = tile.at() - shell::meta().centre();
            ASSERT_NEAR(std::remainder(steps.x, cell), 0, 1e-9) << tile.at();
            ASSERT_NEAR(std::remainder(steps.y, cell), 0, 1e-9) << tile.at();
            ASSERT_LE(std::abs(steps.x), 15 * cell);
            ASSERT_LE(std::abs(steps.y), 21 * cell);
        }
    }
}

TEST(EarlyUnitsScene, EachUnitStartsOnTheCentreOfItsCellAtHalfABattleUnitsSize) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        const Play play("early-units", {.size = screen});
        const drive::Look look = play.look();
        // By the labels of their cells, in the order User, Unit01, Unit, Mob01.
        for (const char* cell : {"10,7:0", "12,7:0", "9,5:0", "9,9:0"}) {
            const Point centre = look.text(cell).value().at();
            const auto unit = std::ranges::find_if(look.objects, [&](const drive::Seen& seen) {
                return seen.kind == "sprite" && seen.file.find("unit") != std::string::npos &&
                       distance(seen.at(), centre) < 1e-9;
            });
            ASSERT_NE(unit, look.objects.end()) << cell;
            EXPECT_NEAR(unit->box.width, shell::meta().unitSize, 1e-9) << cell;
        }
        // Each label is a quarter of a cell high.
        const double cell = std::ceil(2 * shell::meta().tileSize);
        EXPECT_NEAR(look.text("10,7:0")->box.height, platform::host().resources.lineHeight({}) * cell / 4, 1e-9);
    }
}

} // namespace
