#include "battle/GameUIs/ResultBoard.h"

#include "shell/Services.h"
#include "support/Play.h"

namespace {

using namespace platform;
using support::Strings;

TEST(ResultBoard, EntriesLineUpByFirstCatchAndLeaveOneByOne) {
    support::Play play(support::programOf(shell::initDataManager));
    const std::size_t objectsBefore = play.look().objectCount;
    GameUIs::ResultBoard tally;
    for (const int kind : {4, 2, 4, 3}) {
        tally.addResult(kind);
        play.run(50ms);
    }
    play.run(100ms);
    EXPECT_EQ(tally.count(), 4);
    EXPECT_EQ(shell::user().getFruit(4), 2);
    EXPECT_EQ(play.look().texts(), (Strings{"2", "1", "1"}));
    for (const auto& [fruit, x] : {std::pair{"fruit4", 176}, {"fruit2", 296}, {"fruit3", 416}}) {
        EXPECT_EQ(play.look().sprite(fruit).value().at(), (Point{static_cast<double>(x), 48}));
    }

    EXPECT_EQ(tally.leavingTime(), 4100ms);
    tally.clearSelf();
    play.run(1500ms);
    for (const std::size_t left : {2, 1, 0}) {
        play.run(700ms);
        EXPECT_EQ(play.takeSounds(), Strings(3, "open3"));
        EXPECT_EQ(play.look().texts().size(), left);
    }
    EXPECT_EQ(play.look().objectCount, objectsBefore);
}

} // namespace
