#pragma once

#include "arena/Units0/Geometry.h"
#include "platform/Platform.h"

// One-off pictures around a unit, given as its circle. Each removes itself.

namespace Units0 {

/// A sprite of a sheet, shown `width` across.
platform::Sprite newArenaSprite(std::string_view sheet, platform::Group layer, platform::Point at, double width);

/// Shards of ice, thrown evenly all round.
void effectShards(platform::Group layer, const Circle& unit, int count);
/// A chip that flies off the unit's rim, away from the obstacle in `direction`.
void effectChip(platform::Group layer, const Circle& unit, double direction);
void effectSparkle(platform::Group layer, const Circle& unit);
/// One speck of the player's trail.
void effectSpeck(platform::Group layer, const Circle& unit, platform::Color color);
/// One puff of dust behind a mob that runs away.
void effectDust(platform::Group layer, const Circle& unit);

} // namespace Units0
