#pragma once

#include "arena/Units0/Geometry.h"
#include "platform/Platform.h"

namespace Units0 {

/// The block of ice over a frozen unit.
class Ice : public platform::Owner {
public:
    Ice(platform::Group layer, const Circle& unit);
    ~Ice() override;

    /// The unit thaws.
    void explode() const;
    /// Flies off with its unit, and is gone on arrival.
    void result(platform::Point target, platform::Millis time, platform::Easing easing) const;

private:
    void shimmer();

    platform::Sprite sprite;
};

} // namespace Units0
