#pragma once

#include <optional>
#include <string>

namespace platform {

enum class SoundId : int {};

/// Sound effects on channels numbered from 1.
class Audio {
public:
    static constexpr int noChannel = -1;

    virtual ~Audio() = default;

    /// Throws `ResourceError` when the resource is missing or faulty.
    virtual SoundId load(const std::string& path) = 0;
    /// Keeps the first channels for sounds that ask for them by number.
    virtual void reserveChannels(int count) = 0;
    /// Plays `loops` + 1 times, on a free channel when none is given. Returns the channel, or `noChannel`.
    virtual int play(SoundId sound, std::optional<int> channel, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
};

} // namespace platform
