/*
 * Gives the interface's colours names as compile-time constants, so that a change here reaches
 * whatever is drawn with that name.
 */
#pragma once

#include "platform/Color.h"

/// The pictures' colours, for the frames and texts that are drawn beside them.
namespace Commons::palette {

inline constexpr platform::Color ground = platform::rgb(0x14111f);
// The fill of the coin counter, dark beneath its number.
inline constexpr platform::Color night = platform::rgb(0x262140);
inline constexpr platform::Color stone = platform::rgb(0x9c98b5);
inline constexpr platform::Color stoneShade = platform::rgb(0x6a6687);
inline constexpr platform::Color cream = platform::rgb(0xfff4dc);
inline constexpr platform::Color gold = platform::rgb(0xffd23f);
// A darker gold, which the coin counter takes for its rim.
inline constexpr platform::Color goldShade = platform::rgb(0xe09b2d);
inline constexpr platform::Color lime = platform::rgb(0xa6dd4a);
inline constexpr platform::Color violet = platform::rgb(0xa06cf0);
// The level badge is filled with this darker violet and rimmed with the lighter one.
inline constexpr platform::Color violetShade = platform::rgb(0x7042bd);
inline constexpr platform::Color ink = platform::rgb(0x231a36);
inline constexpr platform::Color orange = platform::rgb(0xff9440);
inline constexpr platform::Color pink = platform::rgb(0xff82b8);

} // namespace Commons::palette
