/*
 * Checks when animations and timers start, finish, collide and die, by stepping a simulated clock
 * and reading the words their callbacks leave in a shared list. The second argument of a run is
 * the frame length, and many tests make it long on purpose, so that several things fall due in one
 * frame and their order has to come from the due times. The last test samples the easing curves
 * alone and needs no running program.
 */
#include "platform/Platform.h"
#include "support/Play.h"

namespace {

using namespace platform;
using support::Strings;

// The fixture is itself an Owner, so callbacks bound to it stay alive as long as the test does.
class AnimationTest : public testing::Test, public Owner {
protected:
    auto note(std::string word) {
        return [this, word = std::move(word)] { notes.push_back(word); };
    }

    // Must stay ahead of box, whose initialiser already creates an object in the running program.
    support::Play play{support::programOf([] {})};
    Rect box = newRect({}, {0, 0, 10, 10});
    Strings notes;
};

TEST_F(AnimationTest, ReadsStartValuesWhenTheDelayEnds) {
    animate(box.hide()).after(100ms).xTo(300).over(200ms).onStart(*this, note("start")).then(*this, note("end"));
    play.run(50ms, 50ms);
    box.setX(100);
    EXPECT_EQ(notes, Strings());

    play.run(150ms, 50ms);
    // The clock stands at 200 ms, halfway through the 200 ms of movement: 100 + (300 - 100) / 2 =
    // 200. A start value read before the delay would have been 0 and given 150.
    EXPECT_DOUBLE_EQ(box.x(), 200);
    play.run(1s, 1s);
    EXPECT_EQ(box.x(), 300);
    EXPECT_EQ(notes, (Strings{"start", "end"}));
}

TEST_F(AnimationTest, CompletesInTheOrderOfDueTimesThenOfCreation) {
    timer(30ms).then(*this, note("third"));
    timer(10ms).then(*this, note("first"));
    // A delay of 5 ms plus 5 ms falls due at 10 ms, level with the timer above, so the order of
    // creation decides.
    timer(5ms).after(5ms).then(*this, note("second"));
    play.run(100ms, 100ms);
    EXPECT_EQ(notes, (Strings{"first", "second", "third"}));
}

TEST_F(AnimationTest, TheNewerOfTwoWinsAndBothComplete) {
    animate(box).moveTo({100, 100}).over(400ms).then(*this, note("older"));
    animate(box).xTo(-50).over(100ms).then(*this, note("newer"));
    play.run(500ms);
    // The newer animation takes over x alone; the older one still carries y to 100 and completes
    // at its own time.
    EXPECT_EQ(box.position(), (Point{-50, 100}));
    EXPECT_EQ(notes, (Strings{"newer", "older"}));
}

TEST_F(AnimationTest, CancellingInsideACompletionStopsOneDueInTheSameFrame) {
    const Group layer = newGroup();
    const Animation byHandle = timer(20ms).then(*this, note("by handle"));
    animate(box).xTo(100).over(20ms).tagged("tag").then(*this, note("by tag"));
    animate(newRect(layer, {})).over(20ms).then(*this, note("by removal"));
    // The first frame lasts 50 ms, so this timer and the three at 20 ms are due together. It
    // completes first and must still be able to stop the others.
    timer(10ms).then(*this, [&] {
        byHandle.cancel();
        cancel("tag");
        layer.remove();
        timer(0ms).then(*this, note("started inside"));
    });

    play.run(100ms, 50ms);
    EXPECT_EQ(notes, Strings{"started inside"});
    // The frame had already passed the animation's end, yet a cancelled animation writes no final
    // value.
    EXPECT_EQ(box.x(), 0);
    EXPECT_EQ(play.look().animationCount, 0);
}

TEST_F(AnimationTest, CallbacksDieWithTheirOwner) {
    auto owner = std::make_unique<Owner>();
    animate(box).xTo(5).over(20ms).then(*owner, note("completion"));
    events().frame.add(*owner, note("frame"));
    box.onTap(*owner, note("tap"));
    // The owner dies at 10 ms within the only frame, ahead of the completion due at 20 ms and of
    // the frame listeners.
    timer(10ms).then(*this, [&] { owner.reset(); });

    play.run(50ms, 50ms);
    play.tap({5, 0});
    EXPECT_EQ(notes, Strings());
}

TEST_F(AnimationTest, AnExceptionIsReportedAndTheOtherCompletionsRun) {
    timer(10ms).then([] { throw std::runtime_error("broken"); });
    timer(20ms).then(*this, note("next"));
    play.run(50ms, 50ms);
    EXPECT_EQ(play.takeFaults(), Strings{"broken"});
    EXPECT_EQ(notes, Strings{"next"});
}

TEST_F(AnimationTest, BlinksUntilCancelled) {
    const Animation blinking = animate(box.setAlpha(0.5)).blink(1000ms);
    play.run(10500ms, 250ms);
    // One blink of 1000 ms fades to 0 and back, so ten and a half of them end at 0 and eleven at
    // the starting 0.5.
    EXPECT_NEAR(box.alpha(), 0, 1e-9);
    play.run(500ms, 250ms);
    EXPECT_NEAR(box.alpha(), 0.5, 1e-9);

    play.run(250ms, 250ms);
    blinking.cancel();
    play.run(250ms);
    // Cancelled a quarter of the way into a blink, it keeps the alpha it had reached instead of
    // returning to 0.5.
    EXPECT_NEAR(box.alpha(), 0.25, 1e-9);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutJumps) {
    using namespace ease;
    for (const Easing curve : {linear, quad, cubic, quart, quint, sine, expo, back, elastic, bounce, out<bounce>,
                               inOut<sine>, outIn<expo>}) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
        for (int step = 0; step < 1000; ++step) {
            // A thousandth of the time may change the value by 0.02 at most, which allows steep
            // curves but no jump.
            ASSERT_NEAR(curve(step / 1000.0), curve((step + 1) / 1000.0), 0.02) << "at step " << step;
        }
    }
    // Only the two ends are bound to 0 and 1; in between, a curve may overshoot.
    EXPECT_GT(out<back>(0.7), 1);
}

} // namespace
