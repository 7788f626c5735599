#pragma once

#include "platform/Platform.h"

// The hub's one-off effects. Each removes its own pictures when it ends.
namespace MapUIs {

/// The level-up banner comes from below, rests, and leaves upwards. Returns its last move.
platform::Animation effectBanner();

/// Spinning coins come and go all over the safe area.
void effectCoinRain();

/// Squares fly out from a picture in every direction, for `time`.
void effectConfetti(platform::Group layer, platform::Point from, double side, platform::Millis time);

} // namespace MapUIs
