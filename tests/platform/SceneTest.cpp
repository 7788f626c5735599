/*
 * Checks the order and the times at which scenes are created, shown and hidden under each effect.
 * Three probe scenes write every phase they go through, with the clock's time, into the fixture's
 * list, and a test compares that list with the expected one. A hook stored under a phase's name
 * lets a test act in the middle of a change. The clock runs on from one change to the next within
 * a test, so later changes start at 1000 or 2000 ms.
 */
#include "platform/Platform.h"
#include "support/Play.h"

#include <fmt/core.h>

namespace {

using namespace platform;
using support::Strings;

class SceneTest : public testing::Test {
protected:
    class Probe final : public Scene {
    public:
        Probe(SceneTest& test, std::string name) : test(test), name(std::move(name)) {}

        void create(Group view) override {
            // The name is drawn in the scene's own view, so the texts on screen tell which views
            // are visible and in what order.
            newText(view, name, {}, {});
            note("create");
        }
        void show(Phase phase) override { note(phase == Phase::will ? "show will" : "show did"); }
        void hide(Phase phase) override { note(phase == Phase::will ? "hide will" : "hide did"); }

    private:
        void note(const char* step) const {
            const std::string event = name + " " + step;
            // The hook is taken out of the map before it is called, so it runs once, even if it
            // throws. It runs ahead of the note, so a phase whose hook throws leaves no entry.
            if (auto hook = test.hooks.extract(event)) {
                hook.mapped()();
            }
            test.notes.push_back(fmt::format("{:.0f} {}", now().count(), event));
        }

        SceneTest& test;
        std::string name;
    };

    // Leaves A on show at time 0, already created, which is why no test sees "A create". The notes
    // of this first change are cleared by the next call of go.
    SceneTest() {
        for (const char* name : {"A", "B", "C"}) {
            shell::addScene(name, std::make_unique<Probe>(*this, name));
        }
        go("A");
    }

    Strings go(const std::string& name, Effect effect = Effect::none) {
        notes.clear();
        play.dispatch([&] { gotoScene(name, effect, 400ms); });
        // Without an effect the change is over within the dispatch and the clock stays put.
        // Otherwise a second is more than the 400 ms needed, and frames of 100 ms land exactly on
        // 200 and 400.
        if (effect != Effect::none) {
            play.run(1s, 100ms);
        }
        return notes;
    }

    support::Play play{support::programOf([] {})};
    std::map<std::string, std::function<void()>> hooks;
    Strings notes;
};

TEST_F(SceneTest, RunsThePhasesInEachEffectsOrder) {
    // A fade spends half its time on each scene, so B is created only at 200 ms, once A has gone.
    EXPECT_EQ(go("B", Effect::fade),
              (Strings{"0 A hide will", "200 A hide did", "200 B create", "200 B show will", "400 B show did"}));
    // A cross-fade needs both views at once: C is created at the start, and B is hidden only at
    // the end.
    EXPECT_EQ(go("C", Effect::crossFade),
              (Strings{"1000 B hide will", "1000 C create", "1000 C show will", "1400 B hide did", "1400 C show did"}));
    // A is not created a second time, since its view was kept.
    EXPECT_EQ(go("A"), (Strings{"2000 C hide will", "2000 C hide did", "2000 A show will", "2000 A show did"}));
    EXPECT_EQ(play.look().texts(), Strings{"A"});
}

TEST_F(SceneTest, TheSceneOnShowIsHiddenBeforeItShowsAgain) {
    // A scene can't fade across itself, so its hiding is finished at once and only the showing
    // takes time.
    EXPECT_EQ(go("A", Effect::crossFade),
              (Strings{"0 A hide will", "0 A hide did", "0 A show will", "400 A show did"}));
    EXPECT_EQ(play.look().text("A")->alpha, 1);
}

TEST_F(SceneTest, AChangeAskedForInsideAPhaseWaitsForTheRunningOne) {
    // Asked for at 200 ms, the change to C starts at 400, after B has been fully shown.
    hooks["B show will"] = [] { gotoScene("C"); };
    EXPECT_EQ(go("B", Effect::fade),
              (Strings{"0 A hide will", "200 A hide did", "200 B create", "200 B show will", "400 B show did",
                       "400 B hide will", "400 B hide did", "400 C create", "400 C show will", "400 C show did"}));
}

TEST_F(SceneTest, AnExceptionInAPhaseDoesNotStopTheChange) {
    hooks["A hide will"] = [] { throw std::runtime_error("broken"); };
    // The phase that threw is missing from the notes, so only the last entry is compared.
    EXPECT_EQ(go("B").back(), "0 B show did");
    EXPECT_EQ(play.takeFaults(), Strings{"broken"});
}

TEST_F(SceneTest, LooseObjectsStayAboveOrBeneathTheViewsAndNoEffectTouchesThem) {
    newText({}, "above", {}, {});
    newText({}, "beneath", {}, {}).toBack();
    play.dispatch([] { gotoScene("B", Effect::crossFade, 400ms); });
    play.run(100ms, 100ms);

    const drive::Look look = play.look();
    // The texts are listed from back to front.
    EXPECT_EQ(look.texts(), (Strings{"beneath", "A", "B", "above"}));
    // A quarter of the 400 ms has passed.
    EXPECT_DOUBLE_EQ(look.text("B")->alpha, 0.25);
    EXPECT_EQ(look.text("above")->alpha, 1);
}

} // namespace
