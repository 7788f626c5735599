/*
 * Serves as log, system, audio, analytics and ads of a program in one object, and passes what the
 * program does with them to the `record` function. `host` hands out references to the device
 * itself, so the device has to outlive the application built on it. Sounds are only numbered and
 * channels only noted as held.
 */
#include "drive/Device.h"

#include "platform/Runtime.h"

namespace drive {

using namespace platform;

Device::Device(DeviceTraits traits, backend::ResourceFolder& resources, const std::filesystem::path& documents,
               backend::Durability durability, WallClock clock, Report record)
    : LocalAds(traits.hasAds), traits(std::move(traits)), resources(resources), clock(std::move(clock)),
      record(std::move(record)), lock(documents), store(lock.handle(), *this, durability) {}

Host Device::host() {
    return {.screen = Screen::fromPixels(traits.size, traits.safe.value_or(traits.size)),
            .seed = traits.seed,
            .log = *this,
            .system = *this,
            .resources = resources,
            .audio = *this,
            .store = store,
            .ads = *this,
            .analytics = *this};
}

void Device::requestTracking(Callback<void(const std::string&)> onAnswer) {
    record("tracking", {});
    // The answer is posted to the runtime instead of being given within the request.
    runtime().post(*this, [this, onAnswer = std::move(onAnswer)] { onAnswer(traits.tracking); });
}

SoundId Device::load(const std::string& path) {
    resources.readSound(path);
    soundKeys.push_back(std::filesystem::path(path).stem());
    // The id is the index into `soundKeys`: the first sound is 0, and `a/click.ogg` is reported as
    // `click`.
    return static_cast<SoundId>(soundKeys.size() - 1);
}

int Device::play(SoundId sound, std::optional<int> channel, int /*loops*/) {
    record("sound", {{"key", soundKeys.at(static_cast<std::size_t>(sound))}});
    if (channel) {
        heldChannels.insert(*channel);
    }
    // With 4 reserved channels, a sound without a channel gets 5. It is not added to the held
    // ones.
    return channel.value_or(reservedChannels + 1);
}

void Device::stop(int channel) {
    // Stopping a channel that is not held records nothing.
    if (heldChannels.erase(channel) > 0) {
        record("stop", {{"channel", channel}});
    }
}

void Device::init(Callback<void(AdEvent)> eventListener, const AdOptions& options) {
    record("ad", {{"action", "init"}});
    LocalAds::init(std::move(eventListener), options);
}

void Device::load(AdKind kind, const AdRequest& request) {
    record("ad", {{"action", "load"}, {"kind", nameOf(kind)}, {"consent", request.hasUserConsent}});
    LocalAds::load(kind, request);
}

} // namespace drive
