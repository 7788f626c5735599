#pragma once

#include "platform/Geometry.h"
#include "platform/Random.h"
#include "platform/Time.h"

#include <vector>

namespace workbench {

/// What the swarm draws. The bare loop that it is measured against draws the same.
struct SwarmPlan {
    struct Flight {
        platform::Point from; ///< From the screen's top left corner.
        platform::Point to;
        platform::Millis period; ///< There and back.
    };

    static constexpr platform::Size screen{1136, 640};
    static constexpr double spriteSize = 48;
    static constexpr double farAlpha = 0.3;
    static constexpr const char* sheet = "Res/Units/unit.png";
    static constexpr int sheetColumns = 32;
    static constexpr int sheetFrame = 73;

    int sprites = 40;
    double seconds = -1; ///< Negative for a swarm without end.

    std::vector<Flight> flights() const {
        platform::Random random(1);
        const auto place = [&] {
            return platform::Point{1.0 * random.between(0, static_cast<int>(screen.width)),
                                   1.0 * random.between(0, static_cast<int>(screen.height))};
        };
        std::vector<Flight> all(sprites);
        for (Flight& flight : all) {
            flight = {place(), place(), platform::Millis(random.between(2000, 6000))};
        }
        return all;
    }
};

} // namespace workbench
