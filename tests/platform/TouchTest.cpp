/*
 * Checks which listeners a touch reaches, when it counts as a tap, and what happens when listeners
 * vanish while an event is being delivered. The surfaces all lie on the same spot, so their order
 * of creation decides which is on top, the latest being the first to be asked. Each listener
 * writes its name and the phase into one list, and taking the list empties it for the next step.
 */
#include "platform/Platform.h"
#include "support/Play.h"

namespace {

using namespace platform;
using support::Strings;

class TouchTest : public testing::Test, public Owner {
protected:
    Rect surface(const std::string& name, bool takes, Group layer = {}) {
        const Rect rect = newRect(layer, {100, 100, 50, 50});
        rect.onTouch(*this, [this, name, takes](const Touch& touch) {
            // Indexed by the phase's number, so the words must stay in the order of TouchPhase.
            constexpr std::array phases{" began", " moved", " ended", " canceled"};
            notes.push_back(name + phases.at(static_cast<std::size_t>(touch.phase)));
            // Taking the touch ends its way down; otherwise it goes on to the next listener
            // beneath.
            return takes;
        });
        return rect;
    }

    Rect tappable(const std::string& name) {
        const Rect rect = newRect({}, {100, 100, 50, 50});
        rect.onTap(*this, [this, name] { notes.push_back(name + " tap"); });
        return rect;
    }

    Strings take() { return std::exchange(notes, {}); }

    support::Play play{support::programOf([] {})};
    Strings notes;
};

TEST_F(TouchTest, GoesDownThroughVisibleListenersUntilOneTakesIt) {
    surface("bottom", true);
    surface("taker", true);
    surface("passer", false);
    surface("hidden", true).hide();
    surface("in a hidden layer", true, newGroup().hide());
    // A rectangle without a listener lies on top of them all and must not stop the touch.
    newRect({}, {100, 100, 50, 50});

    // The square spans 75 to 125, so this corner still counts as inside.
    play.down({125, 75});
    EXPECT_EQ(take(), (Strings{"passer began", "taker began"}));
    // One unit outside the square. Taking the beginning doesn't bind the rest of the touch to the
    // listener, so it hears no end.
    play.up({126, 75});
    EXPECT_EQ(take(), Strings());
}

TEST_F(TouchTest, ATapFollowsATakenTouchUnlessTheFingerStrayed) {
    tappable("back");
    tappable("front");
    surface("base", true);

    play.down({120, 100});
    // Lifted outside the square, so the base hears no end, yet 9 units from the start is still
    // close enough for a tap. Only the upper of the two tappables gets it.
    play.up({129, 100});
    EXPECT_EQ(take(), (Strings{"base began", "front tap"}));
    play.tap({100, 100});
    EXPECT_EQ(take(), (Strings{"base began", "base ended", "front tap"}));

    play.down({100, 100});
    // Ten units away is too far, and coming back to the start doesn't make it a tap again.
    play.move({110, 100});
    play.up({100, 100});
    play.down({100, 100});
    play.touch(TouchPhase::canceled, {100, 100});
    EXPECT_EQ(take(), (Strings{"base began", "base moved", "base ended", "base began", "base canceled"}));
}

TEST_F(TouchTest, AListenerMayRemoveItselfAndWhatLiesBelow) {
    const Rect below = surface("below", true);
    const Rect tapped = tappable("removed");
    const Rect top = newRect({}, {100, 100, 50, 50});
    // The word lives in the listener itself and is too long for a string's internal buffer in the
    // usual libraries. If removing the object destroyed the running listener, the note below would
    // read freed memory.
    top.onTouch(*this, [this, top, below, tapped, word = std::string(40, 'x')](const Touch&) {
        top.remove();
        below.remove();
        tapped.remove();
        notes.push_back(word);
        // Lets the touch go on downwards, where the removed surface and tappable must no longer
        // hear it.
        return false;
    });
    play.tap({100, 100});
    EXPECT_EQ(take(), Strings{std::string(40, 'x')});
}

TEST_F(TouchTest, OnlyTheFirstFingerCountsWithoutMultitouch) {
    surface("base", true);
    play.down({100, 100}, 1);
    play.down({100, 100}, 2);
    // The second finger came down while the first was held, so neither its beginning nor its end
    // is heard.
    play.up({100, 100}, 1);
    play.up({100, 100}, 2);
    EXPECT_EQ(take(), (Strings{"base began", "base ended"}));

    setMultitouch(true);
    play.down({100, 100}, 1);
    play.tap({100, 100}, 2);
    EXPECT_EQ(take(), (Strings{"base began", "base began", "base ended"}));
}

TEST_F(TouchTest, AListenerAttachedTwiceRunsOnceAndOneRemovedMeanwhileNotAtAll) {
    const Owner other;
    for (int time = 0; time < 2; ++time) {
        // The same owner adds its listener to the same event twice; the second takes the first
        // one's place.
        events().system.add(*this, [&] {
            notes.emplace_back("mine");
            events().system.remove(other);
        });
    }
    // Added last and so due after the fixture's listener, which removes it during the same
    // delivery.
    events().system.add(other, [&] { notes.emplace_back("other"); });
    play.system();
    EXPECT_EQ(take(), Strings{"mine"});
}

} // namespace
