/*
 * Builds the version line and the shell's settings from the constants of the build. The stage
 * design copies the main game's settings and replaces only the ads, so whatever is added to
 * gameSettings() reaches both.
 */
#include "apps/config.h"

#include "BuildSettings.h"

#include <fmt/core.h>

namespace config {

std::string describeVersion() {
    return fmt::format("{} {} ({}, release, build {})", name, build::version, build::packageId, build::number);
}

shell::Settings gameSettings() {
    return {.ads = build::ads,
            .gameKey = build::gameKey,
            .gameSecret = build::gameSecret,
            .store = build::store,
            .gorsedale = build::gorsedale};
}

shell::Settings stagesSettings() {
    shell::Settings settings = gameSettings();
    settings.ads = build::stagesAds;
    return settings;
}

} // namespace config
