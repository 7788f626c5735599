#pragma once

#include "platform/Owner.h"
#include "platform/Value.h"

#include <string>
#include <string_view>

namespace platform {

enum class AdKind { interstitial, rewardedVideo };
enum class AdEvent { init, loaded, displayed, closed, reward, failed };

constexpr const char* nameOf(AdKind kind) {
    return kind == AdKind::interstitial ? "interstitial" : "rewardedVideo";
}

struct AdOptions {
    std::string applicationId;
    bool testMode = false;
};

struct AdRequest {
    std::string unitId;
    Value hasUserConsent; ///< A flag as a rule; null when the player has not been asked.
    bool childSafe = false;
};

/// An ad network. Its events never come from inside a call, only between frames.
class AdClient {
public:
    static constexpr std::string_view networkName = "standIn";

    virtual ~AdClient() = default;

    virtual void init(Callback<void(AdEvent)> listener, const AdOptions& options) = 0;
    virtual void load(AdKind kind, const AdRequest& request) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;
};

} // namespace platform
