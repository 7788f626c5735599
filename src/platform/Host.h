#pragma once

#include "platform/AdClient.h"
#include "platform/AnalyticsClient.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/System.h"
#include "platform/TableStore.h"

#include <cstdint>

namespace platform {

/// Everything outside the game that it may use. The window and the driver each supply their own.
struct Host {
    Screen screen;
    std::uint64_t seed;
    Log& log;
    System& system;
    Resources& resources;
    Audio& audio;
    TableStore& store;
    AdClient& ads;
    AnalyticsClient& analytics;
};

} // namespace platform
