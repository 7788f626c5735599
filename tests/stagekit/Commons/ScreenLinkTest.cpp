#include "stagekit/Widgets.h"
#include "support/WidgetBench.h"

#include <gmock/gmock.h>

namespace {

using namespace stagekit;
using Commons::Region;
using testing::IsEmpty;

/// The shared widgets outlive every screen. One that has gone, or none at all, is told nothing and opens nothing.
TEST(ScreenLink, WidgetsLeaveAScreenThatHasGoneAlone) {
    for (const bool isStarted : {false, true}) {
        SCOPED_TRACE(isStarted);
        support::WidgetBench play(R"({"game": {"stage": 1}})");
        if (isStarted) {
            support::NotedScreen gone;
            guide().startPlay(Region::game, gone);
            potionBoard().startPlay(gone);
            countdown().setEngine(gone);
        }
        const std::string scene = play.scene();
        play.takeEvents();

        play.dispatch([] {
            guide().checkTutorial();
            potionBoard().playGame();
            countdown().update(Commons::Timer::battleTime);
        });
        play.run(1s);
        EXPECT_EQ(play.scene(), scene);
        EXPECT_THAT(play.takeSounds(), IsEmpty());
        EXPECT_FALSE(play.look().sprite("hat"));
    }
}

} // namespace
