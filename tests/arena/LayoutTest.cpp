/*
 * Measures where the boards, units and counter boxes are drawn, on each screen in bothScreens.
 * Expected places are worked out from the measures in meta(), which depend on the screen, so a new
 * ArenaBench is made for each size before they are read. The scene is brought to a known state,
 * looked at once, and its objects are then compared by centre and width through expectPlaced().
 */
#include "ArenaBench.h"
#include "arena/GameUIs/Tutorial.h"
#include "stagekit/Services.h"

#include <gmock/gmock.h>
#include <ranges>

namespace {

using namespace platform;
using Commons::Status;
using shell::meta;
using support::ArenaBench;

/// A centre and a width, as the sizing rules give them.
struct Placed {
    const char* name;
    // Empty if the object was not found, so that a missing one is reported by name.
    std::optional<drive::Seen> seen;
    Point centre;
    double width;
};

/// The front-most rectangle centred there.
std::optional<drive::Seen> rectAt(const drive::Look& look, Point centre) {
    const auto found = std::ranges::find_if(look.objects | std::views::reverse, [&](const drive::Seen& seen) {
        return seen.kind == "rect" && distance(seen.at(), centre) < 1e-6;
    });
    // Returns a copy, because callers may pass a temporary look that is gone after the call.
    return found == std::ranges::rend(look.objects) ? std::nullopt : std::optional(*found);
}

void expectPlaced(const Placed& placed) {
    // A failed ASSERT leaves only this function, so the calling test still goes on to its other
    // objects.
    ASSERT_TRUE(placed.seen) << placed.name;
    EXPECT_NEAR(distance(placed.seen->at(), placed.centre), 0, 1e-6) << placed.name << " at " << placed.seen->at();
    EXPECT_NEAR(placed.seen->box.width, placed.width, 1e-6) << placed.name;
}

// The boards are measured in widths W of the playfield, which is 1.4 times as wide as it is high.
TEST(ArenaLayout, BoardsFollowThePlayfieldOnBothLayouts) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        ArenaBench bench({}, {.size = screen});
        const Box& map = meta().pos.map;
        const Box& frame = meta().pos.frame;
        const double w = map.width;

        bench.ui->startPlay();
        bench.ui->setStatus(Status::pause);
        // The board has to finish sliding before it is measured, since the places below are those
        // at rest.
        bench.run(600ms);
        const drive::Look paused = bench.look();
        expectPlaced({"title", paused.picture("Res/GameUIs/pause.png"), {map.x, map.y - 0.35 * map.height}, 0.75 * w});
        // The counter starts at 1 and grows after use, so the rows lie 2, 1 and 0 steps above the
        // playfield's middle. With W = 896 a step is 69.888.
        for (int row = 1; const char* name : {"text", "yes", "no"}) {
            expectPlaced({name, paused.sprite(name), {map.x, map.y + 0.078 * w * (row++ - 3)}, 0.24 * w});
        }

        bench.ui->setStatus(Status::result);
        bench.run(600ms);
        const drive::Look result = bench.look();
        const double coinRow = frame.y + 0.1 * frame.height + 0.15 * w;
        // The coin ends at the middle of the screen, and the number begins just left of there.
        expectPlaced({"coin", result.sprite("coin"), {frame.x - 0.1 * w, coinRow}, 0.2 * w});
        // No coins were earned in this battle, so the amount reads "0".
        const auto cost = result.text("0");
        ASSERT_TRUE(cost);
        EXPECT_NEAR(cost->box.left(), frame.x - 0.025 * w, 1e-6);
        EXPECT_NEAR(cost->box.y, coinRow, 1e-6);
        // Its letters are a tenth of W high.
        const Text sample = newText({}, "0", {}, {.size = 0.1 * w});
        // The height comes from a real text of that size, because a font's line height need not
        // equal its size.
        EXPECT_NEAR(cost->box.height, sample.height(), 0.5);
        sample.remove();

        // The tutorial's panel is a square of half the screen's height, in its middle.
        const GameUIs::Tutorial tutorial(bench.screen);
        bench.run(100ms);
        // Other rectangles may share the screen's centre. The front-most one is wanted, as the
        // tutorial was made last.
        const auto panel = rectAt(bench.look(), meta().centre());
        ASSERT_TRUE(panel);
        EXPECT_NEAR(panel->box.width, meta().ah / 2, 1e-6);
        EXPECT_NEAR(panel->box.height, meta().ah / 2, 1e-6);
    }
}

TEST(ArenaLayout, CounterBoxesAndUnitsHaveTheirSizesOnBothLayouts) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        ArenaBench bench({}, {.size = screen});
        const double unitSize = meta().unitSize;
        // Mob, player, egg and spark are set to the right, left, bottom and top of the middle, so
        // that none touches another and is moved or changed by it.
        const Point open = meta().pos.map.centre() + Point{0.3 * meta().pos.map.width, 0};
        const Point player = meta().pos.map.centre() - Point{0.3 * meta().pos.map.width, 0};
        bench.player().setPosition(player);
        bench.player().setSparked(true);
        // Straight down the screen, where the marker is not turned.
        bench.finger = player + Point{0, 4 * unitSize};
        Units0::Mob00& mob = bench.add(1, open);
        const Point eggAt = meta().pos.map.centre() + Point{0, 0.3 * meta().pos.map.height};
        const Units0::Mob00& egg = bench.add(82, eggAt);
        const double eggSize = egg.getUnitProperty().radius;
        const Point sparkAt = meta().pos.map.centre() - Point{0, 0.3 * meta().pos.map.height};
        bench.units->addSpark({sparkAt, unitSize}, Units0::Direction::right);
        bench.ui->startPlay();
        bench.ui->setStatus(Status::ready);
        // One step of the battle. The spark is expected exactly one step from its start, so the
        // run() below, which brings up the ice, must not move it further.
        bench.play(bench.dt);
        mob.setFrozen(true);
        bench.run(bench.dt);
        // Read after the step, because the mob has moved from where it was added.
        const double mobSize = mob.getUnitProperty().radius;
        const Point mobAt = mob.getUnitProperty().centre;
        const drive::Look look = bench.look();

        expectPlaced({"player", look.picture("Res/Items/body0.png"), support::centreOf(bench.player()), 2 * unitSize});
        expectPlaced({"mob", look.picture("Res/Units/zombie.png"), mobAt, 2 * mobSize});
        expectPlaced({"ice", look.picture("Res/Units/ice.png"), mobAt, 2 * mobSize});
        expectPlaced({"stun", look.picture("Res/Units/sparked.png"), support::centreOf(bench.player()), 3 * unitSize});
        const Point ahead = support::centreOf(bench.player()) + Point{0, 2 * unitSize};
        expectPlaced({"marker", look.picture("Res/Units/cursor2.png"), ahead, 20});
        // A spark crosses the playfield's width in 5000 ms. With a width of 896 and a step of 10
        // ms it moves 1.792.
        const double sparkStep = meta().pos.map.width / 5000 * bench.dt.count();
        expectPlaced({"spark", look.picture("Res/Units/spark.png"), sparkAt + Point{sparkStep, 0}, 2 * unitSize});

        // The egg's life bar stands above it.
        const Point barAt = support::centreOf(egg) - Point{0, 1.2 * eggSize};
        const auto bar = rectAt(look, barAt);
        ASSERT_TRUE(bar);
        // The bar's centre is 1.2 radii above the egg's and its height is 0.4, so it reaches from
        // 1.0 to 1.4 radii and just touches the egg's top.
        EXPECT_NEAR(bar->box.width, 2 * eggSize, 1e-6);
        EXPECT_NEAR(bar->box.height, 0.4 * eggSize, 1e-6);

        const auto& counter = meta().uis.counter;
        std::vector<drive::Seen> boxes = look.objects;
        // Keeps the rectangles on the counter's row, from the first place to the fifteenth, which
        // is 14 steps along. Other rectangles, such as the egg's life bar, drop out by their
        // height on the screen.
        std::erase_if(boxes, [&](const drive::Seen& seen) {
            return seen.kind != "rect" || std::abs(seen.box.y - counter.y) > 1e-6 || seen.box.x < counter.x - 1e-6 ||
                   seen.box.x > counter.x + 14 * counter.step + 1e-6;
        });
        // One box for each of the two mobs added above.
        ASSERT_EQ(boxes.size(), 2U);
        for (int place = 0; place < 2; ++place) {
            const Box& box = boxes.at(place).box;
            EXPECT_NEAR(box.x, counter.x + place * counter.step, 1e-6);
            EXPECT_NEAR(box.width, counter.width, 1e-6);
            EXPECT_NEAR(box.height, counter.height, 1e-6);
        }
    }
}

} // namespace
