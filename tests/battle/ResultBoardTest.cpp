/*
 * Plays catches into a ResultBoard and reads the row of entries back from the screen, by place,
 * size and text. Play has to be built before the board, as it starts the data and the screen the
 * board works with. A round runs from addResult() through clearSelf() and the wait of
 * leavingTime() to startPlay(), after which the board counts from nothing again.
 */
#include "battle/GameUIs/ResultBoard.h"

#include "shell/Services.h"
#include "support/Play.h"

namespace {

using namespace platform;
using support::Strings;

/// The entries are boxes of three tiles by two, 3.75 tiles apart about the layout's centre and 1.5 tiles below the
/// top of the screen, each with its fruit unscaled at its left and its count at its right.
void expectRow(const support::Play& play, const Strings& fruits) {
    const auto& meta = shell::meta();
    const double tile = meta.tileSize;
    const drive::Look look = play.look();
    const double entries = static_cast<double>(fruits.size());
    for (std::size_t place = 0; place < fruits.size(); ++place) {
        SCOPED_TRACE(fruits[place]);
        // With three entries the middle place is (3 + 1) / 2 = 2, so they fall at -3.75, 0 and
        // 3.75 tiles from the centre. A single entry falls on the centre itself.
        const Point centre{meta.x0 + (static_cast<double>(place) + 1 - (entries + 1) / 2) * 3.75 * tile,
                           meta.pos.frame.top() + 1.5 * tile};
        const drive::Seen fruit = look.sprite(fruits[place]).value();
        EXPECT_NEAR(distance(fruit.at(), centre - Point{0.75 * tile, 0}), 0, 1e-9);
        EXPECT_EQ(fruit.box.size(), (Size{32, 32}));
        const auto box = std::ranges::find_if(look.objects, [&](const drive::Seen& seen) {
            return seen.kind == "rect" && distance(seen.at(), centre) < 1e-9;
        });
        ASSERT_NE(box, look.objects.end());
        EXPECT_EQ(box->box.size(), (Size{3 * tile, 2 * tile}));
        // The count is found by its place: on the entry's line and within half the box's width.
        // Entries are 3.75 tiles apart, so a neighbour's count lies too far off to be taken for
        // it.
        const auto count = std::ranges::find_if(look.objects, [&](const drive::Seen& seen) {
            return seen.kind == "text" && std::abs(seen.at().y - centre.y) < 1e-9 &&
                   std::abs(seen.at().x - centre.x) < 1.5 * tile;
        });
        ASSERT_NE(count, look.objects.end());
        EXPECT_NEAR(count->box.right(), centre.x + 1.25 * tile, 1e-6);
        EXPECT_NEAR(count->box.height, host().resources.lineHeight({}) * tile, 1e-9) << "a tile high";
    }
}

TEST(ResultBoard, EntriesLineUpByFirstCatchAndLeaveOneByOne) {
    support::Play play(support::programOf(shell::initDataManager));
    const std::size_t objectsBefore = play.look().objectCount;
    GameUIs::ResultBoard tally;
    for (const int kind : {4, 2, 4, 3}) {
        tally.addResult(kind);
        play.run(50ms);
    }
    play.run(100ms);
    // The count goes by catches, not entries: kinds 4, 2, 4, 3 are four catches in three entries,
    // the second 4 raising the first entry's number to 2.
    EXPECT_EQ(tally.count(), 4);
    EXPECT_EQ(shell::user().getFruit(4), 2);
    EXPECT_EQ(play.look().texts(), (Strings{"2", "1", "1"}));
    for (const auto& [fruit, x] : {std::pair{"fruit4", 176}, {"fruit2", 296}, {"fruit3", 416}}) {
        EXPECT_EQ(play.look().sprite(fruit).value().at(), (Point{static_cast<double>(x), 48}));
    }

    EXPECT_EQ(tally.leavingTime(), 4100ms);
    tally.clearSelf();
    play.run(1500ms);
    // One entry has gone by 2200 ms, two by 2900 and the last by 3600, with three sounds for each,
    // all inside the 4100 ms that leavingTime() gave.
    for (const std::size_t left : {2, 1, 0}) {
        play.run(700ms);
        EXPECT_EQ(play.takeSounds(), Strings(3, "open3"));
        EXPECT_EQ(play.look().texts().size(), left);
    }
    EXPECT_EQ(play.look().objectCount, objectsBefore);
}

TEST(ResultBoard, TakesItsSizesAndPlacesFromTheLayoutAndStartsEachBattleAfresh) {
    for (const Size screen : support::bothScreens) {
        SCOPED_TRACE(screen.width);
        support::Play play(support::programOf(shell::initDataManager), {.size = screen});
        GameUIs::ResultBoard tally;
        for (const int kind : {7, 5, 7, 9}) {
            tally.addResult(kind);
        }
        play.run(200ms);
        expectRow(play, {"fruit7", "fruit5", "fruit9"});

        const Millis leaving = tally.leavingTime();
        tally.clearSelf();
        play.run(leaving);
        // Kind 5 was caught once in the round before, so a board that kept its counts would show 2
        // below.
        tally.startPlay();
        tally.addResult(5);
        EXPECT_EQ(tally.count(), 1);
        EXPECT_EQ(play.look().texts(), Strings{"1"});
        expectRow(play, {"fruit5"});
    }
}

} // namespace
