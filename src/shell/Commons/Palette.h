/*
 * Names the shared colours once, as compile-time constants that any file may include without a
 * second definition at link time. Where a colour has a "Light" or "Shade" partner here, that
 * partner is the brighter or darker form of it.
 */
#pragma once

#include "platform/Color.h"

/// The pictures' colours, for the frames and texts that are drawn beside them.
namespace Commons::palette {

// Six hex digits, two for each channel: red 0x23, green 0x1a and blue 0x36. It edges the plate of
// the error notice.
inline constexpr platform::Color ink = platform::rgb(0x231a36);
// The darkest of the set, below even `ink` in each channel.
inline constexpr platform::Color ground = platform::rgb(0x14111f);
inline constexpr platform::Color night = platform::rgb(0x262140);
inline constexpr platform::Color nightLight = platform::rgb(0x3a3358);
inline constexpr platform::Color stone = platform::rgb(0x9c98b5);
inline constexpr platform::Color stoneLight = platform::rgb(0xd5d2e3);
inline constexpr platform::Color stoneShade = platform::rgb(0x6a6687);
inline constexpr platform::Color cream = platform::rgb(0xfff4dc);
// Fills the plate of the error notice; it has no plain red beside it.
inline constexpr platform::Color redShade = platform::rgb(0xbd3150);
inline constexpr platform::Color orange = platform::rgb(0xff9440);
inline constexpr platform::Color orangeShade = platform::rgb(0xd9632b);
inline constexpr platform::Color gold = platform::rgb(0xffd23f);
inline constexpr platform::Color goldLight = platform::rgb(0xfff09a);
inline constexpr platform::Color goldShade = platform::rgb(0xe09b2d);
inline constexpr platform::Color lime = platform::rgb(0xa6dd4a);
inline constexpr platform::Color greenShade = platform::rgb(0x25855c);
inline constexpr platform::Color violet = platform::rgb(0xa06cf0);
inline constexpr platform::Color violetShade = platform::rgb(0x7042bd);
inline constexpr platform::Color pink = platform::rgb(0xff82b8);
inline constexpr platform::Color ice = platform::rgb(0x7fe7f7);

} // namespace Commons::palette
