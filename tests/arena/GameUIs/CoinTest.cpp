#include "arena/GameUIs/Coin.h"

#include "shell/Services.h"
#include "support/WidgetBench.h"

#include <gmock/gmock.h>

namespace {

/// The result board's coins are sized like a stage tile, whether or not the stage strip's records are made.
TEST(ResultCoin, FliesWithoutTheStageRecords) {
    support::WidgetBench play;
    shell::meta().stages.reset();
    shell::meta().shops.reset();
    play.dispatch([] { GameUIs::Coin{platform::newGroup(), {320, 320}}.fly(); });
    play.run(100ms);
    const auto coins = play.look().sprites("coin");
    ASSERT_EQ(coins.size(), 1U);
    EXPECT_DOUBLE_EQ(coins.front().box.width, 64);
}

} // namespace
