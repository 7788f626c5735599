/*
 * Checks where the hub draws things by working out each box anew from the sizes in meta() and
 * comparing it with what the look reports, on both screens. A box is given by its centre, and
 * within() first picks the object out of an area so that pictures which occur several times are
 * not confused. The first test covers the resting hub, the second what appears only for a while,
 * so there the order of taps and the running times matter.
 */
#include "HubPlay.h"
#include "shell/Services.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace hub_test {

using namespace platform;
using namespace shell;

namespace {

/// The front-most object of a kind whose centre lies in `area`.
std::optional<drive::Seen> within(const std::vector<drive::Seen>& objects, const Box& area) {
    // Later objects are drawn over earlier ones, so the search runs from the back of the list.
    for (auto seen = objects.rbegin(); seen != objects.rend(); ++seen) {
        if (area.contains(seen->at())) {
            return *seen;
        }
    }
    return std::nullopt;
}

/// What is not a number is not checked.
constexpr double any = std::numeric_limits<double>::quiet_NaN();

// A width or height of 0 is not checked either, which suits pictures whose other side follows from
// their own proportions; y is checked in every case. A missing object ends only this helper, and
// the test goes on to its next check.
void expectBox(const std::optional<drive::Seen>& seen, const Box& expected, std::string_view what) {
    ASSERT_TRUE(seen) << what;
    if (!std::isnan(expected.x)) {
        EXPECT_NEAR(seen->box.x, expected.x, 1e-6) << what;
    }
    EXPECT_NEAR(seen->box.y, expected.y, 1e-6) << what;
    if (expected.width > 0) {
        EXPECT_NEAR(seen->box.width, expected.width, 1e-6) << what;
    }
    if (expected.height > 0) {
        EXPECT_NEAR(seen->box.height, expected.height, 1e-6) << what;
    }
}

} // namespace

TEST(Layout, PutsTheStripAndThePanelsWhereTheSizingRulesSayOnBothScreens) {
    for (const Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        HubPlay hub({.tutorial = 1}, {.size = size});
        hub.enter();
        hub.run(600ms);
        const Data::MetaManager& m = meta();
        const double icon = std::ceil(2 * m.unitSize);
        const double row = std::ceil(2 * m.tileSize);
        const double column = 0.2 * m.sw;
        const Box& safe = m.pos.screen;
        const drive::Look look = hub.look();
        const auto sprites = [&](std::string_view sequence) { return look.sprites(sequence); };

        // At the first level the second kind stands in the middle of the stall.
        const Point slot = m.centre();
        // Reaches 200 above and below the slot but only half a column to each side, which keeps
        // the neighbouring kinds out.
        const Box nearSlot{slot.x, slot.y, column, 400};
        // Heights are counted from the slot's middle: the fruit 2.25 icons above it, the sell
        // button 2.5 icons below.
        expectBox(within(sprites("fruit2"), nearSlot), {slot.x, slot.y - 2.25 * icon, 1.5 * icon, 0}, "fruit");
        expectBox(within(sprites("minus"), nearSlot), {slot.x, slot.y + 2.5 * icon, row, row}, "sell button");
        expectBox(within(sprites("coin"), nearSlot), {slot.x - icon, slot.y - row / 2, 0.75 * icon, 0}, "price coin");
        expectBox(within(sprites("2"), nearSlot), {slot.x, slot.y + row / 2, 0, row}, "plate");
        // Only texts made wholly of digits stay, so a mission's "0/1" drops out. The empty text
        // needs its own test, because all_of holds for it.
        std::vector<drive::Seen> numbers = look.objects;
        std::erase_if(numbers, [](const drive::Seen& seen) {
            return seen.kind != "text" || seen.text.empty() ||
                   !std::ranges::all_of(seen.text, [](char c) { return c >= '0' && c <= '9'; });
        });
        const std::optional<drive::Seen> onStall = within(numbers, {slot.x, slot.y + row / 2, row, row});
        // The pool's neighbours stand a tile width apart.
        expectBox(within(sprites("fruit3"), {slot.x + column, slot.y, column, 400}),
                  {slot.x + column, slot.y - 2.25 * icon, 0, 0}, "next fruit");

        const Box& coin = m.uis.coin;
        const double h = coin.height;
        expectBox(within(sprites("coin"), coin), {coin.left() + h / 2, coin.y, 0.75 * h, 0}, "counter's coin");
        // The counter's number and the badge's are both three quarters of the row high.
        const std::optional<drive::Seen> coins = hub.look().text("1000");
        ASSERT_TRUE(coins && hub.badge());
        EXPECT_NEAR(coins->box.height, hub.badge()->box.height, 1e-6);
        EXPECT_LE(coins->box.right(), coin.right());
        // Plus 0 is the counter's, and 1 to 3 are those of the item panel.
        const drive::Seen plus = sprites("plus").at(0);
        EXPECT_NEAR(plus.box.width, h, 1e-6);
        EXPECT_NEAR(plus.box.y, coin.y, 1e-6);
        EXPECT_GE(plus.box.left(), coin.right()) << "just right of the counter";
        // The gap between counter and button may be anything from nothing to a quarter of the
        // counter's height.
        EXPECT_LE(plus.box.left(), coin.right() + h / 4);

        for (int item = 1; item <= 3; ++item) {
            SCOPED_TRACE(item);
            // The rows are 100 apart with the second in the middle: less half an icon, they stand
            // at -100, 0 and +100 from y0.
            const double y = m.y0 + (item - 2) * 100 - icon / 2;
            const Box panel{safe.right() - column / 2, y, column, icon};
            expectBox(within(sprites(fmt::format("item{}", item)), panel), {any, y, icon, 0}, "item");
            const drive::Seen buy = sprites("plus").at(item);
            EXPECT_NEAR(buy.box.y, y, 1e-6);
            EXPECT_NEAR(buy.box.width, icon, 1e-6);
            EXPECT_TRUE(buy.box.right() <= safe.right() && buy.box.right() > safe.right() - icon) << "at the right end";

            const double width = 2.5 * h;
            // The three plates are centred a quarter of the safe width right of the middle. A step
            // of 1.25 widths leaves a gap of a quarter of a plate between them.
            const Box stock{m.x0 + 0.25 * m.sw + (item - 2) * 1.25 * width, m.uis.level.y, width, h};
            expectBox(within(sprites("2"), stock), {stock.x, stock.y, 0, h}, "stock plate");
            expectBox(within(sprites(fmt::format("item{}", item)), stock), {any, stock.y, 0.75 * icon, 0},
                      "stock icon");
            // The stock is written as large as a fruit's stock on the stall.
            const std::optional<drive::Seen> held = within(numbers, stock);
            ASSERT_TRUE(held && onStall);
            EXPECT_NEAR(held->box.height, onStall->box.height, 1e-6);
        }

        const Box missions{safe.left() + column / 2, m.y0, column, 300};
        const std::optional<drive::Seen> title = hub.look().text("MISSIONS");
        ASSERT_TRUE(title);
        EXPECT_NEAR(title->box.x, missions.x, 1e-6);
        // The panel is 300 high, so its top is 150 above the middle; the title's top edge lies a
        // quarter of an icon below that, to within 1.
        EXPECT_NEAR(title->box.top(), missions.top() + icon / 4, 1);
        const auto bars = look.spritesStarting("mob");
        ASSERT_FALSE(bars.empty());
        EXPECT_NEAR(bars.front().box.width, icon, 1e-6);
        // Also counted from the panel's top, hence the 150: the first bar's middle is one and a
        // half rows down.
        EXPECT_NEAR(bars.front().box.y, m.y0 - 150 + 1.5 * row, 1e-6) << "the first bar";
        // A bar is 0.85 of the column wide, with its icon at the left end and its count against the right.
        const double barHalf = 0.85 * column / 2;
        EXPECT_NEAR(bars.front().box.left(), missions.x - barHalf, 1e-6) << "the first bar's icon";
        // The count is known by its slash, and by standing level with the first bar's icon.
        const auto isFirstCount = [&](const drive::Seen& seen) {
            return seen.kind == "text" && seen.text.find('/') != std::string::npos &&
                   std::abs(seen.box.y - bars.front().box.y) < 1e-6;
        };
        const auto count = std::ranges::find_if(look.objects, isFirstCount);
        ASSERT_NE(count, look.objects.end());
        EXPECT_NEAR(count->box.right(), missions.x + barHalf, 1e-6) << "the first bar's count";

        const double side = std::ceil(3 * m.unitSize);
        expectBox(hub.look().sprite("home"), m.uis.homeButton, "home");
        const drive::Seen arrow = hub.arrow().value();
        const auto isButton = [&](const drive::Seen& seen) { return seen.file != arrow.file; };
        const std::vector<drive::Seen> plays = look.sprites("play");
        // The arrow is left out by its file, so that the button itself is measured.
        expectBox(*std::ranges::find_if(plays, isButton), {m.uis.playButton.x, m.uis.playButton.y, side, side}, "play");
        EXPECT_NEAR(arrow.box.width, 2 * m.tileSize, 1e-6);

        // Three columns of the strip stay open and the masks share what is left of the full width.
        // With a width of 1000 and columns of 200 each mask is 200 wide and centred 400 from the
        // middle, so it covers 300 to 500 on its side.
        const double maskWidth = (m.aw - 3 * column) / 2;
        for (const int edge : {-1, 1}) {
            const Box mask{m.x0 + edge * (m.aw - maskWidth) / 2, m.y0, maskWidth, 300};
            const auto covers = [&](const drive::Seen& seen) { return seen.kind == "rect" && seen.box == mask; };
            EXPECT_TRUE(std::ranges::any_of(look.objects, covers)) << "the mask at " << edge;
        }
    }
}

TEST(Layout, PutsTheBuyBoardAndTheEffectsWhereTheSizingRulesSayOnBothScreens) {
    for (const Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        // At level 2 a single sale completes the level, so a stock of 1 is enough to bring on the
        // banner later.
        HubPlay hub({.level = 2, .stock = 1}, {.size = size});
        hub.enter();
        hub.run(600ms);
        const Data::MetaManager& m = meta();
        const double tile = m.tileSize;
        const double button = std::ceil(2 * m.unitSize);

        hub.tapCoinPlus();
        hub.run(600ms);
        // The counter and the stall show coins too. The area of six tiles about the middle narrows
        // the search, and the front-most coin in it is the board's.
        expectBox(within(hub.look().sprites("coin"), {m.x0, m.y0, 6 * tile, 6 * tile}),
                  {m.x0 - tile, m.y0 - 2 * tile, tile, tile}, "board's coin");
        // The two answers are 2.25 buttons apart from centre to centre, which leaves 1.25 buttons
        // between them.
        expectBox(hub.look().sprite("yes"), {320, 640 - 4.875 * button, button, button}, "yes");
        expectBox(hub.look().sprite("no"), {320, 640 - 2.625 * button, button, button}, "no");
        // The board has to be closed again before the sale below can count.
        hub.tapSprite("no");
        hub.run(600ms);

        hub.sell(1);
        // The banner comes 3 s after the sale, so by now it has had 600 ms to settle.
        hub.run(3600ms);
        expectBox(hub.look().sprite("levelup"), {m.x0, m.y0, 0, 12 * tile}, "banner");
        // The banner leaves at 6 s, and 700 ms later the first mission flashes in at twice its icon's size.
        hub.run(3300ms);
        // This is 6.9 s after the sale, 200 ms into the flash that began at 6.7 s.
        const std::optional<drive::Seen> flash = hub.look().sprite("show");
        ASSERT_TRUE(flash);
        EXPECT_NEAR(flash->box.width, 2 * button, 1e-6) << "the mission's flash";

        // Brings the time to 10.9 s after the sale. The sequence is over by then, and the
        // counter's plus works again.
        hub.run(4000ms);
        hub.askForVideo();
        hub.ad(AdEvent::reward);
        hub.ad(AdEvent::closed);
        hub.run(2000ms);
        std::vector<drive::Seen> rain = hub.look().sprites("coin");
        // The coins on the counter, the prices and the board are all smaller than this limit, so
        // only the rain is left.
        std::erase_if(rain, [&](const drive::Seen& coin) { return coin.box.width <= 1.75 * tile; });
        ASSERT_FALSE(rain.empty());
        for (const drive::Seen& coin : rain) {
            EXPECT_NEAR(coin.box.width, 2 * tile, 1e-6) << "a coin of the rain";
            // A coin is two tiles wide, so a centre one tile inside keeps the whole coin within
            // the safe area.
            EXPECT_TRUE(m.pos.screen.grown(-tile).contains(coin.at())) << "a tile inside the safe area";
        }
    }
}

} // namespace hub_test
