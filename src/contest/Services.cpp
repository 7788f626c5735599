/*
 * Creates the contest's services, fills the sprite and sound managers, and registers them all; the
 * accessors then find each by its type. initDataManager() must have run before an accessor is
 * used. Its order matters, since later services are built from earlier ones.
 */
#include "contest/Services.h"

#include "shell/Commons/Cover.h"
#include "shell/Data/AdsManager.h"

#include <fmt/core.h>

namespace contest {

using namespace platform;
using shell::registry;

namespace {

// Binds the general level badge to the contest's layout and player. The function reads the record
// whenever the badge asks, so the badge keeps no level of its own to go stale.
class LevelBadge final : public Commons::Level {
public:
    static constexpr std::string_view key = "level";

    LevelBadge() : Level(metrics().uis.levelscore, [] { return player().games().level; }) {}
};

/// Sequences named by the numbers from `first` to `last`, which take the sheet's frames in turn.
std::vector<Sequence> numbered(int first, int last, int framesEach = 1) {
    std::vector<Sequence> sequences;
    for (int number = first; number <= last; ++number) {
        // Frames count from 1. With first = 1 and four frames each, number 2 has 4 frames before
        // it and takes 5 to 8.
        const int before = (number - first) * framesEach;
        sequences.push_back({std::to_string(number), frameRun(before + 1, before + framesEach)});
    }
    return sequences;
}

Sequence blinking() {
    constexpr int open = 1;
    constexpr int shut = 2;
    constexpr int framesOpen = 23;
    // The eye is shut for one frame in 24, which keeps the blink short.
    std::vector<int> frames(framesOpen, open);
    frames.push_back(shut);
    return {"play", frames, 3000ms};
}

void addSheets(Data::SpriteManager& sprites) {
    // A sheet's name is also its picture's file name, so renaming one means renaming the other.
    const auto add = [&](const std::string& name, int columns, std::vector<Sequence> sequences) {
        sprites.addSheet({name, fmt::format("Res/Contest/{}.png", name), {128, 128}, columns, std::move(sequences)});
    };
    constexpr int skins = Data::ContestMetrics::maxCounts.skin;
    add("body", 4, numbered(1, skins));
    add("eye", 2, {blinking()});
    add("skin", 4, numbered(1, skins));
    // This sheet starts at 0, so the head of skin 1 is the second frame, whereas its body is the
    // first.
    add("head", 3, numbered(0, skins));
    add("mark", 4, numbered(1, 4, 4));
    // Besides the shared "body" sheet, each skin has a sheet of its own with a single frame.
    // Clear0 and Label0 ask for these by name, as "body3", and set no sequence.
    for (int skin = 1; skin <= skins; ++skin) {
        add(fmt::format("body{}", skin), 1, {{"play", {1}}});
    }

    // "consent" and "consentOn" show the same frame. PlayButton switches between "play" and "buy",
    // so those two names must stay.
    std::vector<Sequence> buttons{{"play", {1}},    {"buy", {2}},       {"option", {3}},     {"close", {4}},
                                  {"consent", {5}}, {"consentOn", {5}}, {"consentOff", {6}}, {"knob", {7, 8}}};
    sprites.addSheet({std::string(buttonSheet), "Res/Units/contestButton.png", {32, 32}, 4, std::move(buttons)});
}

// The groups go by their base names, while callers add a number, as in "continue1" or "stun1".
void addSounds(Data::SoundManager& sounds) {
    sounds.addGroup("Contest", {{"continue"},
                                {.name = "label", .count = 2, .first = 2},
                                {"levelUp"},
                                {"map"},
                                {"playButton"},
                                {"selectedMap"},
                                {"skin"},
                                {"stun", 2},
                                {"winningPrize"}});
}

} // namespace

const Data::ContestMetrics& metrics() {
    return registry().get<Data::ContestMetrics>();
}

const Data::ContestTables& tables() {
    return registry().get<Data::ContestTables>();
}

Data::ContestPlayer& player() {
    return registry().get<Data::ContestPlayer>();
}

Commons::Level& levelBadge() {
    return registry().get<LevelBadge>();
}

const Data::ContestLevel& currentLevel() {
    // The level serves as the index unchanged, and is read on each call, so the row changes as
    // soon as the player's level does.
    return tables().levels.at(player().games().level);
}

void initDataManager() {
    shell::ServiceRegistry& services = registry();
    // The inner call runs first: the contest's metrics are built from the screen's measures.
    services.add<Data::ContestMetrics>(services.add<Data::MetaManager>(host().screen));
    addSheets(services.add<Data::SpriteManager>());
    services.add<Data::ContestTables>(host().resources);
    shell::openFonts();
    // Everything is loaded before the player's file is first written, so a faulty resource leaves it alone.
    auto sounds = std::make_unique<Data::SoundManager>();
    addSounds(*sounds);
    // The level tables must be registered by now, as the player is given their number of levels.
    services.add<Data::ContestPlayer>(tables().levels.size());
    services.add<Commons::Cover>();
    services.add(std::move(sounds)).refreshOption();
    services.add<Data::GameAnalytics>(std::vector<std::string>{"ads", "contest", "level", "skin"});
    services.add<Data::AdsManager>();
    // The badge's constructor reads the metrics and draws its frame and text, so it needs the
    // services above.
    services.add<LevelBadge>();
}

} // namespace contest
