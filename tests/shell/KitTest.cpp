/*
 * Checks the building blocks shared by the screens: a button, a board with two answers, and a
 * scroller that shows a long strip or sheet with a few tiles. Small subclasses open up the
 * protected parts, so the tests hand touches straight to a component instead of sending them
 * through the platform. Boards and buttons change over time, and the tests probe them just before
 * and just after a fade ends. The scroller tests compare which slot each tile of the pool holds,
 * since tiles are reused rather than created.
 */
#include "Fixture.h"
#include "platform/Runtime.h"
#include "shell/Commons/Board.h"
#include "shell/Commons/OnOffButton.h"
#include "shell/Commons/Scroller.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using namespace platform;
using Data::Cell;
using support::Strings;
using enum TouchPhase;

class KitTest : public testing::Test {
protected:
    support::Play play{servicesOnly()};
};

TEST_F(KitTest, AButtonIsHitStrictlyInsideAndOnlyWhileShown) {
    const Box box{100, 100, 40, 40};
    Commons::OnOffButton button("sound", Data::Option::sound, box);
    // A button is built hidden, and so can't be hit even at its centre.
    EXPECT_FALSE(button.isSelected({100, 100}));

    // The option changes after the button was built, so the picture must not be settled by then.
    shell::user().changeOption(Data::Option::sound);
    button.setButtonVisible(true);
    // The box is centred on (100, 100) and spans 80 to 120 each way; the edge itself, tried next,
    // is outside.
    EXPECT_TRUE(button.isSelected({119, 81}));
    EXPECT_FALSE(button.isSelected({120, 100}));
    play.run(250ms, 50ms);
    // Half of the 500 ms fade has passed.
    EXPECT_DOUBLE_EQ(play.look().sprite("soundOff")->alpha, 0.5);

    button.setButtonVisible(false);
    // Hits stop as soon as hiding begins, while the picture is still fading.
    EXPECT_FALSE(button.isSelected({100, 100}));
    play.run(1s);
    EXPECT_FALSE(button.isCompleted());
    EXPECT_TRUE(play.look().objects.empty());
}

class Question final : public Commons::Board {
public:
    Question() : Board("pause") {}

    // Feeds a whole gesture to the board with no time passing between its touches.
    void touch(const std::vector<Touch>& touches) {
        for (const Touch& each : touches) {
            touchListener(each);
        }
    }

    Strings notes;

private:
    void pressButton(int index) override {
        notes.emplace_back(index == yes ? "yes" : "no");
        // Only starts the closing; afterBoard follows once the fade is over.
        setBoardVisible(false);
    }
    void afterBoard() override { notes.emplace_back("gone"); }
};

TEST_F(KitTest, ABoardAnswersOnlyATouchThatStaysOnOneButtonWhileItIsOpen) {
    const Point yes{320, 406};
    const Point no{320, 514};
    const Point beside{100, 100};
    Question board;
    board.setBoardVisible(true);
    play.run(480ms, 20ms);
    // Opening takes 500 ms, so at 480 the board still ignores a full tap.
    board.touch({{began, yes}, {ended, yes}});

    play.run(20ms, 20ms);
    // Sliding off the button spoils the press for good, even if the finger comes back before
    // lifting.
    board.touch({{began, yes}, {moved, beside}, {moved, yes}, {ended, yes}});
    // The next three fail in other ways: a start outside any button, a start and an end on
    // different buttons, and a touch that is cancelled.
    board.touch({{began, beside}, {moved, no}, {ended, no}});
    board.touch({{began, yes}, {ended, no}});
    board.touch({{began, no}, {canceled, no}, {ended, no}});
    EXPECT_EQ(board.notes, Strings());
    const drive::Look open = play.look();
    ASSERT_FALSE(open.objects.empty()) << "the board has gone";
    EXPECT_DOUBLE_EQ(open.objects.front().alpha, 0.9);
    EXPECT_EQ(open.objects.front().box, shell::meta().pos.frame) << "the grey layer covers the whole screen";
    EXPECT_EQ(open.objects.at(1).box, (Box{320, 320, 576, 576})) << "the panel";

    // The first answer begins to close the board, so the second tap, in the same instant, must not
    // count.
    board.touch({{began, no}, {ended, no}, {began, yes}, {ended, yes}});
    play.run(480ms, 20ms);
    EXPECT_EQ(board.notes, Strings{"no"});
    play.run(20ms, 20ms);
    EXPECT_EQ(board.notes, (Strings{"no", "gone"}));
    // One sound for opening, one for the accepted press and one for closing; the ignored touches
    // were silent.
    EXPECT_EQ(play.takeSounds(), (Strings{"board1", "button1", "board1"}));
    EXPECT_TRUE(play.look().objects.empty());
}

TEST_F(KitTest, ABoardShownAgainTakesNoTapUntilItHasFullyAppearedAgain) {
    const Point yes{320, 406};
    Question board;
    for (std::size_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        board.setBoardVisible(true);
        play.run(480ms, 20ms);
        board.touch({{began, yes}, {ended, yes}});
        // Each finished round leaves two notes, the answer and "gone". The tap at 480 ms must add
        // none, in the second round too: being open once must not carry over.
        EXPECT_EQ(board.notes.size(), 2 * round);
        play.run(20ms, 20ms);
        board.touch({{began, yes}, {ended, yes}});
        play.run(500ms, 20ms);
    }
    EXPECT_EQ(board.notes, (Strings{"yes", "gone", "yes", "gone"}));
}

TEST(Cover, GreysTheWholeScreenAroundACutOut) {
    // The safe area leaves a strip at each side, which the grey layer must cover too.
    support::Play play(servicesOnly(), {.size = {1136, 640}, .safe = Size{1036, 640}});
    Question board;
    board.setBoardVisible(true);
    play.run(500ms, 20ms);
    // The grey layer takes the full width of 1136, not the 1036 of the safe area, which leaves 50
    // uncovered at each side.
    EXPECT_EQ(play.look().objects.at(0).box, (Box{320, 320, 1136, 640}));
}

TEST_F(KitTest, ABoardThatIsBuiltAgainLeavesNoPicturesOfTheOldOneBehind) {
    const std::size_t before = runtime().tree().size();
    std::optional<Question> board;
    board.emplace();
    const std::size_t withOne = runtime().tree().size();
    EXPECT_GT(withOne, before);
    // The optional destroys the old board before it builds the new one, so the count must match
    // that of a single board.
    board.emplace();
    EXPECT_EQ(runtime().tree().size(), withOne);
    board.reset();
    EXPECT_EQ(runtime().tree().size(), before);
}

/// Five tiles over contents whose centred one runs from 2 to 30, starting on 6.
class Strip final : public Commons::Scroller {
public:
    static constexpr double step = 227.2;

    // Five columns in one row, with the third tile as the centre. The tiles are made and placed
    // here, not in the base constructor, because the overrides below can't be reached from there.
    Strip() : Scroller(newGroup(), {5, 1, {3, 1}, {step, 400}}, {320, 320}) {
        initTiles([this](Cell home) { return std::make_unique<Commons::Tile>(*this, home); });
        startPlay();
    }

    std::vector<int> dragBy(double steps) {
        setSelected({}, true);
        // The touch is measured from the origin set by the line above. The 50 units downwards must
        // have no effect, as the strip has only one row.
        movedTouch({steps * step, 50});
        std::vector<int> contents;
        // The order is that of the pool, not that on screen, so a recycled tile shows up as a
        // number out of line.
        for (const auto& tile : tiles()) {
            contents.push_back(getMapFromTile(tile->slot()));
        }
        return contents;
    }

private:
    // Limits the centred slot only; the tiles beside it run past the ends, from 0 up to 32.
    Cell getCenterTile(Cell slot) const override { return {std::clamp(slot.i, 2, 30), 1}; }
    Cell getStartTileIndex() const override { return {6, 1}; }
};

TEST_F(KitTest, AScrollerRecyclesAColumnForEachWholeStepAndStopsAtItsLimits) {
    Strip strip;
    EXPECT_EQ(strip.dragBy(0), (std::vector{4, 5, 6, 7, 8}));
    // One step to the right centres 5, so the tile that held 8 is now needed for 3. A tile jumps
    // by five slots, the size of the pool.
    EXPECT_EQ(strip.dragBy(1), (std::vector{4, 5, 6, 7, 3}));
    // From 5 the strip now stands between 2 and 3, and the half step recycles nothing, so 3 still
    // counts as the centre.
    EXPECT_EQ(strip.dragBy(2.5), (std::vector{4, 5, 1, 2, 3}));
    EXPECT_EQ(strip.dragBy(-3.5), (std::vector{4, 5, 6, 7, 8}));
    EXPECT_EQ(strip.dragBy(-100), (std::vector{29, 30, 31, 32, 28}));
    // Slot 30 is centred, and the group rests at 0 when slot 3 is, which makes 27 steps.
    EXPECT_NEAR(distance(strip.group().position(), {-27 * Strip::step, 0}), 0, 1e-9);
    EXPECT_EQ(strip.dragBy(100), (std::vector{4, 0, 1, 2, 3}));

    // Goes back to the start slot, so one step to the left brings 9 in and drops 4.
    strip.startPlay();
    EXPECT_EQ(strip.dragBy(-1), (std::vector{9, 5, 6, 7, 8}));
}

/// Three columns of two rows over contents whose centred slot runs from (2, 1) to (20, 10), starting on (5, 6).
/// The cells are wider than high, so that a step across and a step down differ.
class Sheet final : public Commons::Scroller {
public:
    // Also scales the drags, so a mix-up of width and height would recycle the wrong number of
    // rows or columns.
    static constexpr Size cell{100, 80};

    // The centre tile is in the second column and first row, so the second row lies below the
    // centred slot.
    Sheet() : Scroller(newGroup(), {3, 2, {2, 1}, cell}, {320, 320}) {
        initTiles([this](Cell home) { return std::make_unique<Commons::Tile>(*this, home); });
        startPlay();
    }

    /// The slots that the tiles show, column by column of the pool, after the finger has moved by `steps` cells.
    std::vector<std::pair<int, int>> dragBy(Cell steps) {
        setSelected({}, true);
        movedTouch({steps.i * cell.width, steps.j * cell.height});
        std::vector<std::pair<int, int>> slots;
        for (const auto& tile : tiles()) {
            slots.emplace_back(tile->slot().i, tile->slot().j);
        }
        return slots;
    }

    std::vector<int> contents() const {
        std::vector<int> numbers;
        for (const auto& tile : tiles()) {
            // With three columns the content is i + 3 * (j - 1), so slot (7, 2) gives 7 + 3 = 10.
            numbers.push_back(getMapFromTile(tile->slot()));
        }
        return numbers;
    }

private:
    Cell getCenterTile(Cell slot) const override { return {std::clamp(slot.i, 2, 20), std::clamp(slot.j, 1, 10)}; }
    Cell getStartTileIndex() const override { return {5, 6}; }
};

TEST_F(KitTest, AScrollerOfSeveralRowsRecyclesARowForEachStepDownAndAColumnForEachStepAcross) {
    using Slots = std::vector<std::pair<int, int>>;
    const Slots atStart{{4, 6}, {4, 7}, {5, 6}, {5, 7}, {6, 6}, {6, 7}};
    Sheet sheet;
    // The pool's centre tile, in its second column and first row, shows the start slot.
    EXPECT_EQ(sheet.dragBy({0, 0}), atStart);
    // Moving down brings the rows above into view: the bottom row of the pool jumps to the top.
    EXPECT_EQ(sheet.dragBy({0, 1}), (Slots{{4, 6}, {4, 5}, {5, 6}, {5, 5}, {6, 6}, {6, 5}}));
    // The other row jumps this time: each row moves by two slots at a time, and the two take
    // turns.
    EXPECT_EQ(sheet.dragBy({0, 1}), (Slots{{4, 4}, {4, 5}, {5, 4}, {5, 5}, {6, 4}, {6, 5}}));
    EXPECT_EQ(sheet.dragBy({0, 9}), (Slots{{4, 2}, {4, 1}, {5, 2}, {5, 1}, {6, 2}, {6, 1}})) << "the top row";
    // Moving left brings the columns on the right: the first column of the pool jumps to the far end.
    EXPECT_EQ(sheet.dragBy({-1, 0}), (Slots{{7, 2}, {7, 1}, {5, 2}, {5, 1}, {6, 2}, {6, 1}}));
    // A slot's content counts along its row, one row after the other.
    EXPECT_EQ(sheet.contents(), (std::vector{10, 7, 8, 5, 9, 6}));
    // Back on (5, 6), every tile holds its first slot again. Tiles jump only by whole pool sizes,
    // so the position alone decides which tile shows which slot, whatever the path taken.
    EXPECT_EQ(sheet.dragBy({1, -5}), atStart);
}

} // namespace
