#pragma once

#include "platform/AdClient.h"

namespace Data {

/// A screen that asks for ads, and waits for the end of its request.
class AdsListener {
public:
    virtual ~AdsListener() = default;

    /// A request for a rewarded video is over.
    virtual void completeAds(bool /*isRewarded*/) {}
    /// A request for an interstitial is over.
    virtual void changeScene() {}
};

/// Keeps one ad of each kind loaded, and shows them on request. Every request ends in exactly one report:
/// at once when nothing is shown, otherwise when the ad closes or fails.
class AdsManager : public platform::Owner {
public:
    static constexpr std::string_view key = "adsManager";

    enum class Status { none, full, reward, closed };

    /// Starts the ad network only if the player has already answered the consent question.
    AdsManager();

    /// Reads the stored consent.
    void loadData();
    void initAds();

    /// The receiver of the next report. It must stay alive until then, as a scene's manager does.
    void setEngine(AdsListener& listener) { engine = &listener; }
    /// Asks for an interstitial (`full`), which shows only when one is due, or a rewarded video (`reward`).
    void setStatus(Status request);

    static bool isLoaded(std::string_view network, platform::AdKind kind);

private:
    void handle(platform::AdEvent event);
    void closeAds();
    void loadMissing() const;

    Status status = Status::none;
    bool isCompleted = false;
    platform::Value isConsented;
    AdsListener* engine = nullptr;
};

} // namespace Data

namespace shell {

Data::AdsManager& ads();

} // namespace shell
