#include "Visit.h"

#include <algorithm>

namespace {

using namespace platform;
using support::Strings;
using support::Visit;

constexpr Point buyButton{798, 256};
constexpr Point hatButton{-158, 184};
constexpr Point broomButton{-158, 328};

/// The middle of the window's place `place`, from 1 to 5.
Point slot(int place) {
    return {(place - 0.5) * 128, 448};
}

class Shop : public testing::Test {
protected:
    Shop() { visit.open("Scenes.Shop"); }

    /// Where an item's picture is shown at a size of at least `least` and under `most`.
    std::optional<Point> find(const std::string& item, double least, double most) const {
        for (const drive::Seen& seen : visit.look().objects) {
            if (seen.file == "Res/Items/" + item + ".png" && seen.box.width >= least && seen.box.width < most) {
                return seen.at();
            }
        }
        return std::nullopt;
    }

    bool wears(const std::string& item) const { return find(item, 128, 640).has_value(); }
    double tileX(const std::string& item) const { return find(item, 0, 128).value().x; }
    bool offers() const { return visit.look().text("BUY").has_value(); }

    Visit visit{R"("coin": 350)"};
};

TEST_F(Shop, FadesTheTilesBeyondItsWindow) {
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
    visit.tap(slot(2));
    double least = 1e9;
    double most = 0;
    for (int frame = 0; frame < 72; ++frame) {
        visit.run(platform::framePeriod);
        const double width = visit.look().sprite("big").value().box.width;
        least = std::min(least, width);
        most = std::max(most, width);
    }
    EXPECT_NEAR(most / least, 1.3, 0.01);
}

TEST_F(Shop, SellsForExactlyThePriceAndReportsItOnce) {
    EXPECT_FALSE(offers());
    visit.tap(slot(2));
    EXPECT_TRUE(wears("hat2"));

    visit.tap(buyButton);
    visit.tap(buyButton);
    EXPECT_EQ(visit.savedGame("coin"), 0);
    EXPECT_FALSE(offers());
    visit.run(2s);
    EXPECT_FALSE(visit.look().text("350")) << "neither the price nor the old total";

    visit.tap(Visit::rightButton);
    visit.run(1s);
    const Strings flows = visit.take("resource");
    ASSERT_EQ(flows.size(), 1U);
    EXPECT_THAT(flows[0], testing::AllOf(testing::HasSubstr(R"("hat2")"), testing::HasSubstr("350")));
    EXPECT_TRUE(find("hat2", 0, 128)) << "the rider wears it into the battle";
}

TEST_F(Shop, RefusesWhatCostsTooMuchAndTakesItOffOnLeaving) {
    visit.tap(slot(3));
    visit.tap(buyButton);
    EXPECT_EQ(visit.takeSounds(), Strings({"comboButton2", "error1"}));
    EXPECT_EQ(visit.savedGame("coin"), 350);
    EXPECT_TRUE(offers());

    visit.tap(Visit::leftButton);
    visit.settleIn("Scenes.Home");
    visit.open("Scenes.Shop");
    EXPECT_TRUE(wears("hat1"));
    EXPECT_FALSE(wears("hat3") || offers());
}

TEST_F(Shop, OffersWhatIsTriedOnInTheCategoryShownUnlessItIsOwned) {
    visit.tap(slot(4));
    visit.drag(broomButton, {200, 0});
    visit.up(broomButton);
    EXPECT_TRUE(offers()) << "a press that slid off switches nothing";

    visit.tap(broomButton);
    EXPECT_FALSE(offers());
    visit.tap(hatButton);
    EXPECT_TRUE(offers());
    visit.tap(slot(1));
    EXPECT_FALSE(offers());
    EXPECT_EQ(visit.takeSounds(), Strings({"comboButton2", "comboButton1", "comboButton1", "comboButton2"}));
}

TEST_F(Shop, AMoveOfFourUnitsDragsInsteadOfTryingOn) {
    visit.drag(slot(2), {-2, 1});
    visit.up(slot(2));
    EXPECT_TRUE(wears("hat2"));

    visit.drag(slot(3), {-2, 2});
    visit.move(slot(3));
    visit.up(slot(3));
    EXPECT_TRUE(wears("hat2"));
}

TEST_F(Shop, TheStripStaysWhereItIsLetGoWithinItsLimits) {
    const auto swipe = [&](double by) {
        visit.drag(slot(3), {by, 0});
        visit.up(slot(3) + Point{by, 0});
        visit.run(500ms);
    };
    swipe(-50);
    EXPECT_NEAR(tileX("hat3"), slot(3).x - 50, 1e-6);
    swipe(-300);
    EXPECT_NEAR(tileX("hat6"), slot(5).x, 1e-6);
    visit.tap(slot(5));
    EXPECT_TRUE(wears("hat6"));

    swipe(300);
    EXPECT_NEAR(tileX("hat3"), slot(3).x, 1e-6);
    visit.takeEvents();
    visit.tap(slot(6));
    EXPECT_EQ(visit.takeSounds(), Strings()) << "outside the window";
}

} // namespace
