#pragma once

#include "platform/AdClient.h"

namespace Data {

/// The stage design's ad service. Every request ends in exactly one scene change: at once when nothing is
/// shown, otherwise when the ad closes or fails.
class AdsManager0 : public platform::Owner {
public:
    static constexpr std::string_view key = "adsManager";

    enum class Status { none, endGame, addPotion };

    /// Starts the ad network.
    AdsManager0();

    bool isLoaded(platform::AdKind kind) const;

    /// `endGame` shows an interstitial if one is due; `addPotion` shows the video that pays for a battle.
    void setStatus(Status request);

private:
    platform::AdKind requestedKind() const;
    void handle(platform::AdEvent event);
    void load(platform::AdKind kind) const;
    void closeAds() const;

    Status status = Status::none;
    bool isInited = false;
    bool isShowing = false;
    bool isCompleted = false; ///< The video was watched to its end.
};

} // namespace Data
