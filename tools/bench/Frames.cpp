// What the game's own code costs, without drawing. windows.sh measures the real window.

#include "backend/DesktopSystem.h"
#include "backend/Mixer.h"
#include "drive/Harness.h"
#include "shell/Application.h"
#include "shell/Services.h"
#include "workbench/Catalogue.h"
#include "workbench/Swarm.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;
using Micros = std::chrono::duration<double, std::micro>;

// Derives from the harness to reach its protected `application()`, which the draw list needs.
class Stopwatch : public drive::Harness {
public:
    using Harness::Harness;

    /// One update and its draw list.
    Micros timeFrame() {
        // With the default step, `run(framePeriod)` is exactly one frame. The list is a member, so
        // that building and destroying it stays out of the measured time.
        const Clock::time_point start = Clock::now();
        run(framePeriod);
        application().fillDrawList(list);
        return Clock::now() - start;
    }

private:
    DrawList list;
};

// Takes a copy because nth_element reorders it. The values must not be empty; with an even count
// the upper of the two middle values is returned, so 300 values give the one at index 150.
double medianOf(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

int mobsIn(const drive::Look& look) {
    return static_cast<int>(look.spritesStarting("mob").size());
}

/// Battles of the last level with nine mobs, steered at random from "ready" to the tally. Saves go to the disk.
void battleFrame(benchmark::State& state) {
    backend::ResourceFolder resources(backend::installedResources());
    const drive::TemporaryFolder documents;
    backend::replaceWhole(documents.path() / "gamefile.json", R"({"level":71,"fruit":31})",
                          backend::Durability::cached);
    backend::replaceWhole(documents.path() / "optionfile.json", R"({"consent":"not"})", backend::Durability::cached);
    Stopwatch game(workbench::findProgram("game"), {.hasAds = false}, resources, documents.path());
    game.start();
    game.run(6s);
    game.tap({320, 320});

    // A fixed seed, so that each run of the benchmark steers by the same series of angles.
    Random fingers(1);
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        // Nine mobs are demanded only until the first frame is timed. After that a battle is
        // measured for as long as its scene lasts, however few mobs are left, and the loop starts
        // another when the scene changes.
        while (game.scene() != "Scenes.Game" || (times.empty() && mobsIn(game.look()) < 9)) {
            game.run(2s);
            game.tap(shell::meta().uis.playButton.centre());
            game.run(1s);
            // A battle with too few mobs is played out unmeasured, for at most five minutes of
            // game time, before the loop looks again.
            if (mobsIn(game.look()) < 9) {
                game.runUntil([&] { return game.scene() != "Scenes.Game"; }, 5min);
            }
        }
        // Every 30 measured frames the finger is put down at the same place and dragged 50 units
        // in a new direction. It is not lifted in between, so the steering holds until the next
        // turn.
        if (times.size() % 30 == 0) {
            game.down({0, 320});
            game.move(Point{0, 320} + polar(50, radians(fingers.between(0, 359))));
        }
        const Micros time = game.timeFrame();
        state.SetIterationTime(std::chrono::duration<double>(time).count());
        times.push_back(time.count());
        // Drops what the frame recorded, since the harness would otherwise keep the events of all
        // 100,000 frames.
        game.takeEvents();
    }
    std::ranges::sort(times);
    state.counters["median_us"] = times[times.size() / 2];
    // Multiplying first matters in integer arithmetic: 100,000 * 999 / 1000 is index 99,900,
    // whereas 999 / 1000 alone would be 0.
    state.counters["p999_us"] = times[times.size() * 999 / 1000];
    state.counters["worst_us"] = times.back();
}
BENCHMARK(battleFrame)->UseManualTime()->Iterations(100'000)->Unit(benchmark::kMicrosecond);

/// A frame of 4,000 animated sprites against one of 400, as medians of rounds that alternate.
void swarmGrowth(benchmark::State& state) {
    backend::ResourceFolder resources(backend::installedResources());
    const auto frameOf = [&](int sprites) {
        constexpr int frames = 300;
        const workbench::SwarmPlan plan{.sprites = sprites};
        // The start function refers to `plan`, which is declared before the harness and so
        // outlives it. Each call builds a fresh swarm, and its launch is not timed.
        Stopwatch swarm({.start = [&] { workbench::startSwarm(plan); }}, {}, resources);
        swarm.start();
        std::vector<double> times;
        times.reserve(frames);
        for (int frame = 0; frame < frames; ++frame) {
            times.push_back(swarm.timeFrame().count());
        }
        return medianOf(times);
    };
    std::vector<double> few;
    std::vector<double> many;
    // Both sizes are measured in each round, so that a machine that slows down or speeds up midway
    // affects both medians alike.
    for ([[maybe_unused]] auto iteration : state) {
        few.push_back(frameOf(400));
        many.push_back(frameOf(4000));
    }
    state.counters["us_400"] = medianOf(few);
    state.counters["us_4000"] = medianOf(many);
    // For ten times the sprites, 10 means a cost that grows in proportion, and more than 10 one
    // that grows faster.
    state.counters["times"] = medianOf(many) / medianOf(few);
}
BENCHMARK(swarmGrowth)->Iterations(15)->Unit(benchmark::kMillisecond);

/// From cold: every sheet and sound is decoded, the audio device is opened and the six files are synced.
void fillRegistry(benchmark::State& state) {
    // Without overwriting, a driver that the caller has set in the environment stays in force.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    for ([[maybe_unused]] auto iteration : state) {
        backend::ResourceFolder resources(backend::installedResources());
        const drive::TemporaryFolder documents;
        drive::Device device({}, resources, documents.path(), backend::Durability::synced, {}, [](auto&&...) {});
        backend::ConsoleLog log;
        backend::Mixer mixer(resources, log);
        const Host base = device.host();
        // The host is the drive device's, except that the log and the audio are replaced by the
        // backend's own, so that loading a sound goes through the real mixer.
        shell::Application application(
            {base.screen, base.seed, log, base.system, resources, mixer, base.store, base.ads, base.analytics},
            {.start = shell::initDataManager});

        // Only the launch counts. Building the device, mixer and application lies before the clock
        // starts, and their destruction after it stops.
        const Clock::time_point start = Clock::now();
        application.launch();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
// One iteration per repetition makes each launch a sample of its own, so the aggregates describe
// the spread of nine launches.
BENCHMARK(fillRegistry)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

} // namespace
