#include "HubPlay.h"
#include "shell/Services.h"

namespace hub_test {

using namespace platform;
using namespace shell;

namespace {

/// Whether the arrow stands on the middle of a sprite of that sequence.
bool pointsAt(const HubPlay& hub, std::string_view sequence) {
    const std::optional<drive::Seen> arrow = hub.arrow();
    return arrow && std::ranges::any_of(hub.look().spritesStarting(sequence), [&](const drive::Seen& button) {
               return button.file != arrow->file && distance(button.at(), {arrow->box.x, arrow->box.bottom()}) < 1e-6;
           });
}

} // namespace

TEST(Guide, PointsAtPlayUntilItIsPressedButNotOverOtherScenes) {
    HubPlay hub({.tutorial = 1});
    hub.enter();
    hub.run(600ms);
    hub.buy(1);
    EXPECT_TRUE(pointsAt(hub, "play"));

    hub.tapSprite("home");
    EXPECT_FALSE(hub.arrow());
    hub.run(1s);
    hub.enter();
    hub.run(600ms);
    EXPECT_TRUE(pointsAt(hub, "play"));

    hub.tap(meta().uis.playButton.centre());
    EXPECT_FALSE(hub.arrow());
    EXPECT_EQ(hub.game("tutorial"), 2);
}

TEST(Guide, TeachesSellingThenBuyingAndIsThenOver) {
    HubPlay hub({.level = 2, .stock = 5, .tutorial = 2});
    hub.enter();
    hub.drag(-30);
    EXPECT_TRUE(pointsAt(hub, "minus"));
    // Another sale takes the arrow away, and the next brings it back.
    hub.sell(2);
    EXPECT_FALSE(hub.arrow());
    hub.sell(2);
    EXPECT_TRUE(hub.arrow());

    hub.sell(1);
    EXPECT_FALSE(hub.arrow());
    EXPECT_EQ(hub.game("tutorial"), 3);

    hub.run(10100ms);
    EXPECT_TRUE(pointsAt(hub, "plus"));
    hub.buy(1);
    EXPECT_FALSE(hub.arrow());
    EXPECT_EQ(hub.game("tutorial"), 4);
}

TEST(Guide, WaitsUntilItsStepCanBeDone) {
    const std::pair<Progress, bool> cases[]{
        {{.level = 2, .stock = 0, .tutorial = 2}, false},
        {{.level = 3, .stock = 1, .tutorial = 2}, false},
        {{.level = 3, .coin = 199, .tutorial = 3}, false},
        {{.level = 3, .coin = 200, .tutorial = 3}, true},
        // Progress past the last step, or a number that no step has, means the guide is over.
        {{.level = 2, .stock = 5, .tutorial = 4}, false},
        {{.level = 3, .coin = 200, .tutorial = 9}, false},
    };
    for (const auto& [progress, isDue] : cases) {
        HubPlay hub(progress);
        hub.enter();
        EXPECT_EQ(hub.arrow().has_value(), isDue) << progress.level << ", " << progress.coin;
    }
}

} // namespace hub_test
