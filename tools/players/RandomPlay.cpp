#include "players/RandomPlay.h"

#include "backend/Json.h"
#include "drive/Commands.h"

#include <algorithm>
#include <fmt/core.h>
#include <ostream>

namespace players {

using namespace platform;

namespace {

/// Even a monkey leaves any screen within this time, unless it cannot be left. The slowest is the guide's wait in
/// the shop, which asks for three purchases: half an hour was sometimes too short for one of them.
constexpr Millis patience = 1h;
constexpr Millis period = 5min;
/// A screen is made once and kept, so a rise where one first opens since the start does not count. First uses of
/// boards and effects raise the floor a few times more, but never this many.
constexpr int mostRises = 6;

drive::DeviceTraits drawDevice(Random& random, std::uint64_t seed) {
    constexpr std::array<std::pair<Size, Size>, 3> screens{
        {{{1136, 640}, {1136, 640}}, {{1024, 768}, {1024, 768}}, {{2436, 1125}, {2172, 1062}}}};
    constexpr std::array platforms{"linux", "android", "ios"};
    constexpr std::array answers{"authorized", "restricted", "unavailable"};
    const auto& [size, safe] = screens.at(random.between(0, 2));
    return {.size = size,
            .safe = safe,
            .platformName = platforms.at(random.between(0, 2)),
            .language = random.between(0, 1) == 0 ? "en" : "ko-KR",
            .seed = seed,
            .hasAds = random.between(0, 3) > 0,
            .tracking = answers.at(random.between(0, 2))};
}

/// `lowest` for the numbers that stand here: stocks in a list use -1 for "locked".
bool holdsNumberBelow(const Value& value, double lowest) {
    if (const auto* members = std::get_if<Value::Record>(&value.get())) {
        constexpr std::array totals{"coin", "item1", "item2", "item3", "star", "trophy", "game"};
        return std::ranges::any_of(*members, [&](const Value::Member& member) {
            return std::ranges::count(totals, member.key) > 0 && holdsNumberBelow(member.value, 0);
        });
    }
    return value.number().value_or(0) < lowest ||
           std::ranges::any_of(value.items(), [](const Value& item) { return holdsNumberBelow(item, -1); });
}

} // namespace

RandomPlay::RandomPlay(shell::Program program, backend::ResourceFolder& resources, std::uint64_t seed,
                       std::ostream& script)
    : random(seed), traits(drawDevice(random, seed)), game(std::move(program), traits, resources), monkey(~seed),
      script(script), nextRestart(1s * random.between(1, 180)) {
    game.start();
}

std::string RandomPlay::driverOptions() const {
    return fmt::format("--seed {} --size {}x{} --safe {}x{} --platform {} --language {} --ads {} --tracking {}",
                       traits.seed, traits.size.width, traits.size.height, traits.safe->width, traits.safe->height,
                       traits.platformName, traits.language, traits.hasAds ? "loaded" : "none", traits.tracking);
}

std::optional<std::string> RandomPlay::play(Millis time) {
    const Box screen = Screen::fromPixels(traits.size, traits.size).box();
    for (const Millis end = game.time() + time; game.time() < end;) {
        drive::Look look = game.look();
        // A program of one scene shows that it is alive by what it draws and by its sounds.
        if (!hasLeftFirstScreen && look.objects != lastSeen) {
            lastProgress = game.time();
        }
        if (auto fault = findFault(look)) {
            return fault;
        }
        // Not while it may be stuck, which a restart would hide.
        if (game.time() > nextRestart && game.time() - lastProgress < 1min) {
            restart();
        }
        for (const std::string& line : monkey.nextMove(look, screen)) {
            execute(line);
        }
        lastSeen = std::move(look.objects);
    }
    return findFault(game.look());
}

void RandomPlay::execute(const std::string& line) {
    script << line << std::endl;
    const std::string reply = drive::execute(game, line);
    if (reply.starts_with("{\"error\"")) {
        throw std::logic_error(line + ": " + reply);
    }
    if (game.scene() != scene) {
        hasLeftFirstScreen = hasLeftFirstScreen || !(scene.empty() || scene == "Scenes.Logo");
        scene = game.scene();
        if (scenesShown.insert(scene).second) {
            // The screen's objects may first stand in the floor of the next period.
            excusedPeriods = 2;
        }
        ++changes;
        lastProgress = game.time();
    } else if (reply.find(R"("flow":"Sink")") != std::string::npos ||
               (!hasLeftFirstScreen && reply.find(R"("type":"sound")") != std::string::npos)) {
        // A purchase moves the player on too: the guide waits in the shop until the starter items are bought.
        lastProgress = game.time();
    }
}

void RandomPlay::restart() {
    scene.clear();
    scenesShown.clear();
    execute("restart");
    objects = animations = {};
    // Most runs are short, to end in every state. Some are long, to show growth.
    nextRestart = game.time() + (random.between(1, 8) == 1 ? Millis(1h) : 1s * random.between(1, 180));
}

std::optional<std::string> RandomPlay::findFault(const drive::Look& look) {
    if (const std::vector<std::string> faults = game.takeFaults(); !faults.empty()) {
        return faults.front();
    }
    if (game.time() - lastProgress > patience) {
        return "stuck in " + scene;
    }
    objects.lowest = std::min(objects.lowest, look.objectCount);
    animations.lowest = std::min(animations.lowest, look.animationCount);
    if (game.time() > periodEnd) {
        periodEnd = game.time() + period;
        objects.endPeriod(excusedPeriods > 0);
        animations.endPeriod(excusedPeriods > 0);
        excusedPeriods = std::max(excusedPeriods - 1, 0);
    }
    if (objects.rises >= mostRises || animations.rises >= mostRises) {
        return fmt::format("objects or animations pile up: never fewer than {} and {}", objects.previous,
                           animations.previous);
    }
    return random.between(1, 10) == 1 ? findNegativeSave() : std::nullopt;
}

std::optional<std::string> RandomPlay::findNegativeSave() const {
    for (const auto& file : std::filesystem::directory_iterator(game.documents())) {
        const std::string content = backend::readWhole(file).value_or("");
        if (holdsNumberBelow(backend::parseJson(content).value_or(Value()), 0)) {
            return fmt::format("a negative total in {}: {}", file.path().filename().string(), content);
        }
    }
    return std::nullopt;
}

void RandomPlay::Floor::endPeriod(bool isExcused) {
    if (lowest < previous) {
        rises = 0;
    } else if (lowest > previous && !isExcused) {
        ++rises;
    }
    previous = std::exchange(lowest, SIZE_MAX);
}

} // namespace players
