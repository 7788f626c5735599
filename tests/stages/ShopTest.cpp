/*
 * Tests trying on, buying, dragging the strip and the layout of the shop. The fixture opens the
 * shop with 350 coins, exactly the price of the second hat, and its helpers tell the figure's
 * picture of an item from the tile's by width alone. Touches go to fixed places on the default
 * screen, while the layout tests take theirs from the layout data. Sounds and events pile up until
 * they are taken, so a check covers all since the last taking.
 */
#include "Visit.h"

#include <algorithm>

namespace {

using namespace platform;
using support::Strings;
using support::Visit;

// The side buttons lie outside the field of 0 to 640, at 478 units either side of its middle: 320
// + 478 = 798 and 320 - 478 = -158.
constexpr Point buyButton{798, 256};
constexpr Point hatButton{-158, 184};
constexpr Point cloakButton{-158, 256};
constexpr Point broomButton{-158, 328};

/// The middle of the window's place `place`, from 1 to 5.
Point slot(int place) {
    // Place 1 is centred at x 64 and place 5 at 576. A place of 6 gives 704, beyond the window's
    // edge at 640, which one test uses on purpose.
    return {(place - 0.5) * 128, 448};
}

class Shop : public testing::Test {
protected:
    Shop() { visit.open("Scenes.Shop"); }

    /// Where an item's picture is shown at a size of at least `least` and under `most`.
    std::optional<Point> find(const std::string& item, double least, double most) const {
        // The lower bound belongs to the range and the upper does not, so the ranges 0 to 128 and
        // 128 to 640 never claim the same picture.
        for (const drive::Seen& seen : visit.look().objects) {
            if (seen.file == "Res/Items/" + item + ".png" && seen.box.width >= least && seen.box.width < most) {
                return seen.at();
            }
        }
        return std::nullopt;
    }

    // The figure's pictures are at least 128 wide and the tiles' are narrower, so a tile in the
    // strip is not taken for a worn item.
    bool wears(const std::string& item) const { return find(item, 128, 640).has_value(); }
    double tileX(const std::string& item) const { return find(item, 0, 128).value().x; }
    bool offers() const { return visit.look().text("BUY").has_value(); }

    // Built before the constructor's body opens the shop, and made anew for each test, so no
    // purchase carries over.
    Visit visit{R"("coin": 350)"};
};

TEST_F(Shop, FadesTheTilesBeyondItsWindow) {
    // Five tiles fill the window, so the sixth hat is the first one beyond it.
    for (const auto& [item, alpha] : {std::pair{"hat1", 1.0}, {"hat5", 1.0}, {"hat6", 0.35}}) {
        const std::vector<drive::Seen> objects = visit.look().objects;
        const auto tile = std::ranges::find_if(objects, [&](const drive::Seen& seen) {
            return seen.file == "Res/Items/" + std::string(item) + ".png" && seen.box.width < 128;
        });
        ASSERT_NE(tile, objects.end()) << item;
        EXPECT_NEAR(tile->alpha, alpha, 1e-9) << item;
    }
}

TEST_F(Shop, TheBuyButtonSwellsAndSettles) {
    // The button offered again, part of the way through a swell, swells from the start and only once.
    for (const int place : {2, 3}) {
        SCOPED_TRACE(place);
        visit.tap(slot(place));
        // Taken before any time passes, so this is the height at rest.
        const double restHeight = visit.look().sprite("big").value().box.height;
        double least = 1e9;
        double most = 0;
        for (int frame = 0; frame < 72; ++frame) {
            visit.run(platform::framePeriod);
            const drive::Seen button = visit.look().sprite("big").value();
            least = std::min(least, button.box.width);
            most = std::max(most, button.box.width);
            // At 60 frames a second, 23 frames take about 383 ms, just short of the 400 ms at
            // which the height begins to change.
            if (frame < 23) {
                EXPECT_NEAR(button.box.height, restHeight, 1e-6) << "it swells in height only after 400 ms";
            }
        }
        // The narrowest width seen is the resting one, so the ratio is how far the button swells.
        EXPECT_NEAR(most / least, 1.3, 0.01);
    }
}

TEST_F(Shop, SellsForExactlyThePriceAndReportsItOnce) {
    EXPECT_FALSE(offers());
    visit.tap(slot(2));
    EXPECT_TRUE(wears("hat2"));

    visit.tap(buyButton);
    // The second press falls where the button was and must neither charge nor report again.
    visit.tap(buyButton);
    EXPECT_EQ(visit.savedGame("coin"), 0);
    EXPECT_FALSE(offers());
    visit.run(2s);
    // The run before this gives the displayed total time to reach its new value.
    EXPECT_FALSE(visit.look().text("350")) << "neither the price nor the old total";

    visit.tap(Visit::rightButton);
    visit.run(1s);
    const Strings flows = visit.take("resource");
    // Looked for after leaving for the battle, so a report made on the way out would be counted
    // too.
    ASSERT_EQ(flows.size(), 1U);
    EXPECT_THAT(flows[0], testing::AllOf(testing::HasSubstr(R"("hat2")"), testing::HasSubstr("350")));
    EXPECT_TRUE(find("hat2", 0, 128)) << "the rider wears it into the battle";
}

TEST_F(Shop, RefusesWhatCostsTooMuchAndTakesItOffOnLeaving) {
    visit.tap(slot(3));
    visit.tap(buyButton);
    // One sound for trying the hat on and one for the refusal. The coins stay as they were and the
    // offer stands.
    EXPECT_EQ(visit.takeSounds(), Strings({"comboButton2", "error1"}));
    EXPECT_EQ(visit.savedGame("coin"), 350);
    EXPECT_TRUE(offers());

    visit.tap(Visit::leftButton);
    visit.settleIn("Scenes.Home");
    EXPECT_FALSE(offers()) << "the buy button goes with the shop";
    visit.open("Scenes.Shop");
    EXPECT_TRUE(wears("hat1"));
    // Both halves must be false: the unpaid hat is off, and nothing is left to offer.
    EXPECT_FALSE(wears("hat3") || offers());
}

TEST_F(Shop, OffersWhatIsTriedOnInTheCategoryShownUnlessItIsOwned) {
    visit.tap(slot(4));
    // The finger slides 200 units off the button and is released back on it, which still does not
    // count as a press.
    visit.drag(broomButton, {200, 0});
    visit.up(broomButton);
    EXPECT_TRUE(offers()) << "a press that slid off switches nothing";

    visit.tap(broomButton);
    EXPECT_FALSE(offers());
    visit.tap(hatButton);
    EXPECT_TRUE(offers());
    // The first hat is already owned, so trying it on replaces the fourth and ends the offer.
    visit.tap(slot(1));
    EXPECT_FALSE(offers());
    // Two tiles and two category buttons sound, and the press that slid off is silent.
    EXPECT_EQ(visit.takeSounds(), Strings({"comboButton2", "comboButton1", "comboButton1", "comboButton2"}));
}

TEST_F(Shop, AMoveOfFourUnitsDragsInsteadOfTryingOn) {
    // Near its corner, a tile is still itself.
    const Point corner = slot(2) + Point{60, -60};
    // The move is 2 + 1 = 3 units over both axes, which still counts as a tap. The next one is 2 +
    // 2 = 4 and becomes a drag.
    visit.drag(corner, {-2, 1});
    visit.up(corner);
    EXPECT_TRUE(wears("hat2"));

    visit.drag(slot(3), {-2, 2});
    // Going back to the starting point does not turn the drag into a tap again.
    visit.move(slot(3));
    visit.up(slot(3));
    EXPECT_TRUE(wears("hat2"));
}

TEST_F(Shop, TheStripStaysWhereItIsLetGoWithinItsLimits) {
    const auto swipe = [&](double by) {
        visit.drag(slot(3), {by, 0});
        visit.up(slot(3) + Point{by, 0});
        // The wait would show any drift after the release.
        visit.run(500ms);
    };
    swipe(-50);
    EXPECT_NEAR(tileX("hat3"), slot(3).x - 50, 1e-6);
    swipe(-300);
    // The two swipes add up to -350, but the strip stops at -128: six tiles take 768 units and the
    // window shows 640. The last hat then rests in the fifth place.
    EXPECT_NEAR(tileX("hat6"), slot(5).x, 1e-6);
    visit.tap(slot(5));
    EXPECT_TRUE(wears("hat6"));

    swipe(300);
    // From -128 a swipe of 300 would reach 172, but the strip stops at 0, its starting position.
    EXPECT_NEAR(tileX("hat3"), slot(3).x, 1e-6);
    visit.takeEvents();
    visit.tap(slot(6));
    EXPECT_EQ(visit.takeSounds(), Strings()) << "outside the window";
}

} // namespace

namespace {

TEST(ShopLayout, PlacesTheButtonsAndTilesByTheLayoutOnEitherScreen) {
    for (const Size size : support::bothScreens) {
        SCOPED_TRACE(size.width);
        Visit visit(R"("coin": 350)", 5, {.size = size});
        visit.open("Scenes.Shop");
        const Data::MetaManager& meta = shell::meta();
        const auto& shops = meta.shops.value();
        const Box& left = meta.uis.leftButton;
        const drive::Look look = visit.look();

        // A column of category buttons at the left button's x, the middle one level with the figure.
        const struct {
            const char* name;
            double rows; ///< Below the figure.
        } categories[] = {{"hat", -1}, {"cloak", 0}, {"broom", 1}};
        for (const auto& [name, rows] : categories) {
            SCOPED_TRACE(name);
            // With rows of -1, 0 and 1, the hats come one button height above the figure's centre,
            // the cloaks level with it and the brooms one below.
            const Point centre{left.x, shops.unit.centre.y + rows * left.height};
            const drive::Seen icon = look.sprite(name).value();
            EXPECT_NEAR(icon.box.width, left.width, 1e-6);
            const bool isPressed = rows < 0; // Every visit opens on the hats.
            EXPECT_LT(distance(icon.at(), centre + (isPressed ? Point{4, 4} : Point{})), 1e-6);
            const drive::Seen label = look.text(shell::script(name)).value();
            // Measured from the icon and not from the column, so that the label of the pressed
            // button is expected to shift with it.
            EXPECT_NEAR(label.at().y, icon.at().y + 0.3 * left.height, 1e-6);
            EXPECT_NEAR(Visit::fontSize(label), 0.2 * left.height, 0.01 * left.height);
        }

        // The figure wears its hat twice as wide as it is.
        double widestHat = 0;
        for (const drive::Seen& seen : look.objects) {
            if (seen.file == "Res/Items/hat1.png") {
                // The first hat is drawn on its tile and on the figure, and the widest is the
                // figure's.
                widestHat = std::max(widestHat, seen.box.width);
            }
        }
        EXPECT_NEAR(widestHat, 2 * shops.unit.size, 1e-6);

        // The strip's tiles: the item picture, and the price in its bottom left corner. The third hat is neither
        // worn nor owned.
        const Size cell = shops.map.tile.cell;
        // The strip's centre is the middle of five places, so it holds the third hat.
        const Point tile{shops.map.centre.x, shops.map.centre.y};
        const auto picture = std::ranges::find_if(look.objects, [&](const drive::Seen& seen) {
            return seen.file == "Res/Items/hat3.png" && seen.box.width < cell.width;
        });
        ASSERT_NE(picture, look.objects.end());
        EXPECT_NEAR(picture->box.width, 0.7 * cell.height, 1e-6);
        // Three tenths of the picture's height lie above the tile's centre line and the rest
        // below.
        EXPECT_NEAR(picture->box.top(), tile.y - 0.3 * picture->box.height, 1e-6);
        const drive::Seen price = look.text("450").value();
        EXPECT_NEAR(price.box.left(), tile.x - 0.09 * cell.height, 1e-6);
        EXPECT_NEAR(price.at().y, tile.y + 0.32 * cell.height, 1e-6);
        EXPECT_NEAR(Visit::fontSize(price), 0.15 * cell.height, 0.01 * cell.height);
        const std::vector<drive::Seen> coins = look.sprites("coin");
        // The tile's own coin is the nearest.
        const auto coin = std::ranges::min_element(
            coins, {}, [&](const drive::Seen& seen) { return distance(seen.at(), price.box.centre()); });
        ASSERT_NE(coin, coins.end());
        EXPECT_NEAR(coin->box.width, 0.3 * cell.height, 1e-6);
        EXPECT_NEAR(coin->at().x, tile.x - 0.24 * cell.height, 1e-6);

        // The buy button stands above the right button, level with the figure.
        visit.tap(tile);
        visit.run(1s);
        const drive::Seen buy = visit.look().text("BUY").value();
        EXPECT_LT(distance(buy.at(), {meta.uis.rightButton.x, shops.unit.centre.y}), 1e-6);
        EXPECT_NEAR(Visit::fontSize(buy), 0.2 * meta.uis.rightButton.height, 0.01 * meta.uis.rightButton.height);
    }
}

/// Each category's pictures hang from the height at which that part is worn.
TEST_F(Shop, HoldsEachCategorysPicturesAtItsOwnHeight) {
    const double stripY = shell::meta().shops.value().map.centre.y;
    // The hats come last because the shop opens on them. In this order every tap really changes
    // the category.
    for (const auto& [button, item, anchor] :
         {std::tuple{broomButton, "broom2", 0.8}, {cloakButton, "cloak2", 0.6}, {hatButton, "hat2", 0.3}}) {
        SCOPED_TRACE(item);
        visit.tap(button);
        const drive::Look look = visit.look();
        const auto picture = std::ranges::find_if(look.objects, [&](const drive::Seen& seen) {
            return seen.file == "Res/Items/" + std::string(item) + ".png" && seen.box.width < 128;
        });
        ASSERT_NE(picture, look.objects.end());
        // The anchor is the share of the picture above the strip's centre line: 0.8 for a broom
        // leaves a fifth of it below.
        EXPECT_NEAR(picture->box.top(), stripY - anchor * picture->box.height, 1e-6);
    }
}

} // namespace
