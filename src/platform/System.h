#pragma once

#include "platform/Owner.h"

#include <chrono>
#include <string>
#include <string_view>

namespace platform {

/// Plain lines for developers, never shown to the player.
class Log {
public:
    virtual ~Log() = default;

    virtual void write(std::string_view line) = 0;
};

struct StoreIds {
    std::string iosAppId;
    std::string androidPackageName;
    std::string supportedAndroidStore;
};

/// The device that the game runs on.
class System {
public:
    virtual ~System() = default;

    /// "linux", "android" or "ios".
    virtual std::string platformName() const = 0;
    /// The interface language as the device words it: "en-US", "ko", "한국어".
    virtual std::string language() const = 0;
    /// Since 1970. Unlike the game clock it runs on while the game is closed, and can be set back.
    virtual std::chrono::seconds wallClock() const = 0;

    virtual void hideStatusBar() = 0;
    virtual void setImmersiveSticky() = 0;

    /// Answers later with "authorized", "restricted", "denied", "notDetermined" or "unavailable".
    virtual void requestTracking(Callback<void(const std::string&)> onAnswer) = 0;
    virtual void showRatePopup(const StoreIds& ids) = 0;
};

} // namespace platform
