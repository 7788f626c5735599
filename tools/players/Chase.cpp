/*
 * Picks a point to steer towards from the drawn objects alone. `chase` finds the rider, takes the
 * nearest mob that `isMovingMob` lets through, then goes through the blocks and, where one lies
 * across the straight line, swaps the target for a corner from `detour`. Nothing is kept between
 * calls.
 */
#include "players/Chase.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace players {

using namespace platform;
using drive::Seen;

namespace {

constexpr std::array creatures{"zombie", "bat", "ghost", "pumpkin", "hornet", "spider", "dust",
                               "coal",   "dra", "cat",   "scream",  "egg",    "killer"};

bool isMovingMob(const Seen& seen, const drive::Look& look) {
    const auto isItsSheet = [&](const char* name) { return seen.file == std::string("Res/Units/") + name + ".png"; };
    const auto isItsIce = [&](const Seen& ice) {
        return ice.file == "Res/Units/ice.png" && distance(ice.at(), seen.at()) < seen.box.width / 4;
    };
    // A mob that has vanished waits above the screen.
    return seen.box.y > 0 && seen.file.starts_with("Res/Units/") && std::ranges::any_of(creatures, isItsSheet) &&
           std::ranges::none_of(look.objects, isItsIce);
}

Box grown(const Box& box, double margin) {
    return {box.x, box.y, box.width + 2 * margin, box.height + 2 * margin};
}

bool crosses(const Box& box, Point from, Point to) {
    // Samples the line about every 8 units and leaves out both ends: a distance of 40 gives 5
    // steps, tested at 8, 16, 24 and 32. Below 16 there is no sample, and the answer is false.
    constexpr double stride = 8;
    const int steps = static_cast<int>(distance(from, to) / stride);
    for (int step = 1; step < steps; ++step) {
        if (box.contains(from + (to - from) * (1.0 * step / steps))) {
            return true;
        }
    }
    return false;
}

/// The corner in sight that makes the shortest way round a block.
Point detour(const Box& block, double radius, Point from, Point to) {
    const Box clear = grown(block, 1.2 * radius);
    Point best = to;
    double shortest = INFINITY;
    for (const double x : {clear.left(), clear.right()}) {
        for (const double y : {clear.top(), clear.bottom()}) {
            const Point corner{x, y};
            const double way = distance(from, corner) + distance(corner, to);
            // A corner within half a radius counts as reached, or it could be chosen again and
            // hold the rider there. Only the way to the corner is tested against the block. When
            // no corner passes, `to` is returned unchanged.
            if (way < shortest && distance(from, corner) > radius / 2 && !crosses(block, from, corner)) {
                shortest = way;
                best = corner;
            }
        }
    }
    return best;
}

} // namespace

std::optional<Point> chase(const drive::Look& look) {
    const std::optional<Seen> rider = look.picture("Res/Items/body0.png");
    if (!rider) {
        return std::nullopt;
    }
    const Point from = rider->at();
    std::optional<Point> target;
    for (const Seen& seen : look.objects) {
        if (isMovingMob(seen, look) && (!target || distance(from, seen.at()) < distance(from, *target))) {
            target = seen.at();
        }
    }
    // A detour replaces the target, so later blocks are tested against the new line, and earlier
    // ones are not tested again.
    for (const Seen& seen : look.objects) {
        if (target && seen.file.starts_with("Res/Blocks/") && crosses(seen.box, from, *target)) {
            target = detour(seen.box, rider->box.width / 2, from, *target);
        }
    }
    return target;
}

} // namespace players
