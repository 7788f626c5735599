#pragma once

#include "platform/AdClient.h"

#include <memory>

namespace Data {

/// A screen that asks for ads, and waits for the end of its request. A listener that has died hears nothing.
class AdsListener {
public:
    AdsListener() = default;
    AdsListener(const AdsListener&) = delete;
    AdsListener& operator=(const AdsListener&) = delete;
    virtual ~AdsListener() = default;

    /// A request for a rewarded video is over.
    virtual void completeAds(bool /*isRewarded*/) {}
    /// A request for an interstitial is over.
    virtual void changeScene() {}

private:
    friend class AdsManager;

    std::shared_ptr<AdsListener*> self = std::make_shared<AdsListener*>(this);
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

    /// The receiver of the next report, if it is still alive then.
    void setEngine(const AdsListener& listener) { engine = listener.self; }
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
    std::weak_ptr<AdsListener*> engine;
};

} // namespace Data

namespace shell {

Data::AdsManager& ads();

} // namespace shell
