/*
 * Lets the random player loose on the catalogue's programs and on small ones built here, and
 * checks its verdict: nothing for a program that behaves, or a message with the expected words for
 * one that misbehaves on purpose. The small programs cover both sides, with unusual but healthy
 * behaviour in some tests and one planted fault per program in the last.
 */
#include "players/RandomPlay.h"

#include "platform/Platform.h"
#include "shell/Program.h"
#include "support/Play.h"
#include "workbench/Catalogue.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sstream>

namespace {

using namespace platform;

TEST(RandomPlay, FindsNoFaultInAnyProgram) {
    // The two programs play for longer than the player waits before it calls a screen stuck.
    std::vector<std::pair<std::string, Millis>> runs{{"game", 90min}, {"stages", 90min}};
    for (const workbench::Entry& entry : workbench::catalogue()) {
        runs.emplace_back(entry.name, 4min);
    }
    for (const auto& [app, time] : runs) {
        for (const std::uint64_t seed : {1, 2}) {
            std::ostringstream script;
            players::RandomPlay randomPlay(workbench::findProgram(app), support::resources(), seed, script);
            // The message is put together only on a failure, after play has returned, so script
            // then holds what the run wrote to it.
            EXPECT_EQ(randomPlay.play(time), std::nullopt) << fmt::format(
                "quorvane-drive --app {} {} <<END\n{}END", app, randomPlay.driverOptions(), script.str());
        }
    }
}

// Neither sounds nor scene changes: such a program shows that it is alive by what it draws or by what it sells.
TEST(RandomPlay, TakesASilentProgramOfOneSceneForAliveWhileItAnswersTaps) {
    const Owner owner;
    const std::vector<std::function<void(Rect)>> answers{
        [](Rect marker) { marker.setX(marker.x() + 1); },
        [](Rect) { host().analytics.resource({.flow = "Sink", .currency = "coin", .amount = 1}); },
    };
    for (const auto& answer : answers) {
        std::ostringstream script;
        const shell::Program program = support::programOf([&] {
            const Rect marker = newRect({}, {0, 0, 10, 10});
            // The rectangle spans the screen, so a tap gets an answer wherever it lands. The
            // handler refers to the loop's answer, which outlives the program made in the same
            // round.
            newRect({}, host().screen.box()).onTap(owner, [&answer, marker] { answer(marker); });
        });
        EXPECT_EQ(players::RandomPlay(program, support::resources(), 3, script).play(3h), std::nullopt);
    }
}

/// Made once and kept, as the programs' screens are.
class Room final : public Scene {
public:
    void create(Group view) override {
        for (int object = 0; object < 50; ++object) {
            newRect(view, {0, 0, 1, 1});
        }
    }
    void show(Phase /*phase*/) override {}
    void hide(Phase /*phase*/) override {}
};

/// Opens a room that it has not opened since the start every six minutes, a period and a bit.
struct Tour {
    const Owner owner;
    int room = 0;

    void next() {
        // A scene has to be registered before it can be opened, and the rising number gives each
        // one a name of its own. The timer then calls next again, so five hours bring about fifty
        // rooms of 50 rectangles each.
        shell::addScene(fmt::format("Scenes.Room{}", ++room), std::make_unique<Room>());
        gotoScene(fmt::format("Scenes.Room{}", room));
        timer(6min).then(owner, [this] { next(); });
    }
};

TEST(RandomPlay, LetsEachScreenRaiseTheCountsWhenItFirstOpens) {
    // Declared before the program, whose start and timers refer to it, and so destroyed after it.
    Tour tour;
    std::ostringstream script;
    const shell::Program rooms = support::programOf([&tour] { tour.next(); });
    EXPECT_EQ(players::RandomPlay(rooms, support::resources(), 1, script).play(5h), std::nullopt);
}

TEST(RandomPlay, NoticesWhatItWatchesFor) {
    const Owner owner;
    const auto onEveryTap = [&](void (*act)()) {
        return support::programOf([&owner, act] {
            const SoundId click = host().audio.load("Res/Sounds/UIs/button1.mp3");
            newRect({}, host().screen.box()).onTap(owner, [click, act] {
                // The click is a sign of life at each tap, so the verdict has to come from act and
                // not from a screen that seems stuck.
                host().audio.play(click, std::nullopt, 0);
                act();
            });
        });
    };
    const std::vector<std::pair<shell::Program, const char*>> cases{
        {onEveryTap([] { throw std::runtime_error("broken"); }), "broken"},
        {onEveryTap([] { newGroup().hide(); }), "pile up"},
        {onEveryTap([] {
             host().store.save("fruit.json", Value::Array{3, -2});
         }),
         "negative"},
        {support::programOf([] {}), "stuck"},
    };
    for (const auto& [program, expected] : cases) {
        std::ostringstream script;
        EXPECT_THAT(players::RandomPlay(program, support::resources(), 1, script).play(3h),
                    testing::Optional(testing::HasSubstr(expected)));
    }
}

} // namespace
