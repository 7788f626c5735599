#pragma once

#include "platform/System.h"

#include <string>

namespace shell {

struct AdUnits {
    std::string applicationId;
    std::string interstitial;
    std::string rewardedVideo;
};

struct AdSettings {
    AdUnits android;
    AdUnits ios;

    /// Every platform but Android uses the iOS set.
    const AdUnits& unitsFor(const std::string& platformName) const { return platformName == "android" ? android : ios; }
};

/// The identifiers that outside services know a program by. They come from the build and may be empty.
struct Settings {
    AdSettings ads;
    std::string gameKey;
    std::string gameSecret;
    platform::StoreIds store;
    platform::StoreIds gorsedale; ///< The maker's other product, which the rate board opens.
};

const Settings& settings();

} // namespace shell
