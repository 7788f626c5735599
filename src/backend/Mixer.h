#pragma once

#include "backend/ResourceFolder.h"
#include "platform/Audio.h"
#include "platform/System.h"

#include <vector>

struct Mix_Chunk;

namespace backend {

/// Sound through SDL_mixer. Without an audio device it logs one line, and then plays nothing.
class Mixer final : public platform::Audio {
public:
    Mixer(ResourceFolder& resources, platform::Log& log) : resources(resources), log(log) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    platform::SoundId load(const std::string& path) override;
    void reserveChannels(int count) override;
    int play(platform::SoundId sound, std::optional<int> channel, int loops) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;

private:
    enum class Device { untried, open, missing };

    /// The device is opened on first use, which keeps it from delaying the first frame.
    bool openDevice();

    ResourceFolder& resources;
    platform::Log& log;
    Device device = Device::untried;
    std::vector<Mix_Chunk*> chunks;
};

} // namespace backend
