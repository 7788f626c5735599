#pragma once

#include "backend/EventAnalytics.h"
#include "backend/JsonStore.h"
#include "backend/LocalAds.h"
#include "backend/ResourceFolder.h"
#include "drive/DocumentsLock.h"
#include "platform/Host.h"

#include <functional>
#include <set>

namespace drive {

/// What the make-believe device is like.
struct DeviceTraits {
    platform::Size size{1136, 640};
    std::optional<platform::Size> safe = std::nullopt; ///< The whole screen when not given.
    std::string platformName = "linux";
    std::string language = "en";
    std::uint64_t seed = 1;
    bool hasAds = true;
    std::string tracking = "unavailable";
};

/// A device without screen, speaker or network. It reports everything that would leave the game.
class Device final : private platform::Log,
                     private platform::System,
                     private platform::Audio,
                     private backend::EventAnalytics,
                     private backend::LocalAds {
public:
    using Report = std::function<void(const std::string& type, platform::Value::Record fields)>;
    using WallClock = std::function<std::chrono::seconds()>;

    Device(DeviceTraits traits, backend::ResourceFolder& resources, const std::filesystem::path& documents,
           backend::Durability durability, WallClock clock, Report record);

    platform::Host host();

    /// An event of the ad client.
    using LocalAds::report;
    /// At a run's end that is not a kill.
    std::optional<std::string> finalSave() { return store.finalSave(); }

private:
    void write(std::string_view line) override { record("log", {{"text", std::string(line)}}); }

    std::string platformName() const override { return traits.platformName; }
    std::string language() const override { return traits.language; }
    std::chrono::seconds wallClock() const override { return clock(); }
    void hideStatusBar() override {}
    void setImmersiveSticky() override {}
    void requestTracking(platform::Callback<void(const std::string&)> onAnswer) override;
    void showRatePopup(const platform::StoreIds& /*ids*/) override { record("popup", {}); }

    platform::SoundId load(const std::string& path) override;
    void reserveChannels(int count) override { reservedChannels = count; }
    int play(platform::SoundId sound, std::optional<int> channel, int loops) override;
    /// A sound put on a given channel has no end here: it plays until it is stopped.
    void stop(int channel) override;
    bool isPlaying(int channel) const override { return heldChannels.contains(channel); }

    void deliver(const std::string& type, platform::Value::Record fields) override { record(type, std::move(fields)); }

    void init(platform::Callback<void(platform::AdEvent)> eventListener, const platform::AdOptions& options) override;
    void load(platform::AdKind kind, const platform::AdRequest& request) override;
    void display(platform::AdKind kind) override { record("ad", {{"action", "show"}, {"kind", nameOf(kind)}}); }

    DeviceTraits traits;
    backend::ResourceFolder& resources;
    WallClock clock;
    Report record;
    DocumentsLock lock; ///< Taken before the store opens, since the store finishes an interrupted save at once.
    backend::JsonStore store;
    std::vector<std::string> soundKeys;
    int reservedChannels = 0;
    std::set<int> heldChannels;
};

} // namespace drive
