/*
 * Plays sounds that are decoded once and then kept, with each sound's id being its index in
 * `chunks`. Loading a sound or reserving channels opens the device, while playing, stopping and
 * asking only look at whether it is open.
 */
#include "backend/Mixer.h"

#include "backend/QuietErrors.h"
#include "backend/Sdl.h"
#include "platform/ResourceError.h"

#include <SDL_mixer.h>

namespace backend {

using platform::SoundId;

namespace {

bool startMixer() {
    constexpr int sampleRate = 44100;
    constexpr int bufferFrames = 1024;
    const QuietStandardError quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0;
}

} // namespace

Mixer::~Mixer() {
    if (device == Device::open) {
        // Playback stops before the chunks are freed, and the device is closed after that. Without
        // an open device `chunks` is empty, since `load` adds to it only once the device is open.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : chunks) {
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Mixer::openDevice() {
    constexpr int channelCount = 32;
    // The outcome is kept, so a missing device is tried once and logged once.
    if (device == Device::untried) {
        device = startMixer() ? Device::open : Device::missing;
        if (device == Device::open) {
            Mix_AllocateChannels(channelCount);
        } else {
            log.write(std::string("no audio device, so the game runs silent: ") + SDL_GetError());
        }
    }
    return device == Device::open;
}

SoundId Mixer::load(const std::string& path) {
    // Read before the device is tried, so that a missing or damaged file throws on a silent
    // machine too.
    const std::string bytes = resources.readSound(path);
    if (!openDevice()) {
        return {};
    }
    Mix_Chunk* chunk = nullptr;
    {
        const QuietStandardError quiet;
        // The last argument has SDL close the stream. The chunk holds decoded audio, so `bytes`
        // may go when this method returns.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    }
    if (!chunk) {
        throw platform::ResourceError(path + ": " + SDL_GetError());
    }
    chunks.push_back(chunk);
    return static_cast<SoundId>(chunks.size() - 1);
}

void Mixer::reserveChannels(int count) {
    if (openDevice()) {
        Mix_ReserveChannels(count);
    }
}

// SDL_mixer counts its channels from 0, and takes -1 for any free one.

int Mixer::play(SoundId sound, std::optional<int> channel, int loops) {
    if (device != Device::open) {
        return noChannel;
    }
    // Without a channel this passes 0 - 1 = -1. Channel 3 is passed as 2, and its result 2 comes
    // back as 3.
    const int playedOn = Mix_PlayChannel(channel.value_or(0) - 1, chunks.at(static_cast<std::size_t>(sound)), loops);
    return playedOn < 0 ? noChannel : playedOn + 1;
}

void Mixer::stop(int channel) {
    if (isPlaying(channel)) {
        Mix_HaltChannel(channel - 1);
    }
}

bool Mixer::isPlaying(int channel) const {
    // Channel 0 must not get through: as -1 it would ask SDL_mixer about all channels at once.
    return device == Device::open && channel >= 1 && Mix_Playing(channel - 1) != 0;
}

} // namespace backend
