#pragma once

#include "platform/Display.h"

namespace Units0 {

struct UnitProperty {
    double size = 0;  ///< The radius.
    double speed = 0; ///< Units a millisecond.
    int cost = 0;     ///< The coins that it is worth.
};

/// What a unit needs in order to stand somewhere: in the arena, or in the shop.
class UnitHost {
public:
    static constexpr int playerId = 1;
    static constexpr int playerType = 99;

    virtual ~UnitHost() = default;

    virtual platform::Group getGroup() const = 0;
    virtual UnitProperty getUnitProperty(int unitid, int unitType) const = 0;
    virtual platform::Point getUnitStartPoint(double size, int unitid) const = 0;
};

} // namespace Units0
