/*
 * Loads sound files by group and plays them by key through the host's audio. The constructor and
 * the `init` methods fill one shared map by way of `addGroup`, and `sound` looks keys up in it.
 * Playback also depends on a cached copy of the player's option, so `refreshOption` must run after
 * that option changes.
 */
#include "shell/Data/SoundManager.h"

#include "shell/Services.h"

#include <fmt/core.h>

namespace Data {

using namespace platform;

SoundManager::SoundManager() {
    constexpr int reservedChannels = 5;
    host().audio.reserveChannels(reservedChannels);
    addGroup("Games", {{"frozen"}, {"unfrozen"}, {"fruit", 2}, {"collide"}, {"shot", 2}});
    addGroup("UIs", {{"button", 3},
                     {"board"},
                     {"error"},
                     {"home"},
                     {"startGame"},
                     {"warning"},
                     {"clear"},
                     {"levelup"},
                     {"result"},
                     {"open", 3},
                     {"coin"},
                     {"endResult"}});
}

int SoundManager::sound(std::string_view soundKey, std::optional<int> channel, int loops) const {
    // With sound off this returns before the lookup, so an unknown key is not logged either.
    if (!isSound) {
        return Audio::noChannel;
    }
    const auto found = sounds.find(soundKey);
    if (found == sounds.end()) {
        host().log.write("@sound error:" + std::string(soundKey));
        return Audio::noChannel;
    }
    Audio& audio = host().audio;
    // A given channel is cut off, so the new sound replaces the one still playing there.
    if (channel && audio.isPlaying(*channel)) {
        audio.stop(*channel);
    }
    const int playedOn = audio.play(found->second, channel, loops);
    return channel ? Audio::noChannel : playedOn;
}

void SoundManager::refreshOption() {
    isSound = shell::profile().options().sound;
}

void SoundManager::addGroup(std::string_view group, const std::vector<Family>& families) {
    for (const auto& [name, count, first] : families) {
        // A family with count 2 and first 1 yields "fruit1" and "fruit2"; even a single sound gets
        // its number, as in "frozen1".
        for (int number = first; number <= count; ++number) {
            const std::string soundKey = name + std::to_string(number);
            sounds[soundKey] = host().audio.load(fmt::format("Res/Sounds/{}/{}.mp3", group, soundKey));
        }
    }
}

void SoundManager::initStages() {
    addGroup("Stages", {{"levelUp"}, {"newMon"}, {"stageTile"}, {"completeLevelUp"}});
}

void SoundManager::initShops() {
    addGroup("Shops", {{"comboButton", 2}, {"purchase"}});
}

void SoundManager::initHomes() {
    // This loads "home1", a key the constructor took from "UIs", so the sound from "Homes"
    // replaces it.
    addGroup("Homes", {{"home"}});
}

} // namespace Data
