/*
 * Makes up random input as command lines. `nextMove` rolls for a tap, a finger movement, a key, a
 * system event or an ad event, and mostly adds a wait. Touches get their place from `aim`, which
 * looks at what is drawn. `fingers` remembers which fingers are down and where, so that
 * `moveFinger` and `liftFingers` continue touches that were begun.
 */
#include "players/Monkey.h"

#include <algorithm>
#include <fmt/core.h>

namespace players {

using namespace platform;

namespace {

std::string touchLine(std::string_view command, Point point, int finger) {
    return fmt::format("{} {:.1f} {:.1f} {}", command, point.x, point.y, finger);
}

} // namespace

std::vector<std::string> Monkey::nextMove(const drive::Look& look, const Box& screen) {
    std::vector<std::string> lines;
    const int roll = random.between(1, 100);
    if (roll <= 40) {
        // A finger that is left down would hide most taps, since only the first one counts on most screens.
        if (chance(70)) {
            lines = liftFingers();
        }
        // Finger 4 is never one that `moveFinger` holds down, as those are 1 to 3.
        const std::string tap = touchLine("tap", aim(look, screen), 4);
        lines.insert(lines.end(), chance(20) ? random.between(2, 5) : 1, tap);
    } else if (roll <= 88) {
        lines.push_back(moveFinger(aim(look, screen), screen));
    } else if (roll <= 92) {
        lines.emplace_back(oneOf({"key q", "key a", "key a", "key a", "key x"}));
    } else if (roll <= 94) {
        lines.emplace_back("system");
    } else {
        lines.emplace_back(oneOf({"ad reward", "ad closed", "ad closed", "ad failed"}));
    }
    if (chance(80)) {
        lines.push_back(wait());
    }
    return lines;
}

Point Monkey::aim(const drive::Look& look, const Box& screen) {
    // By look and not by object, or a button would be lost among a hundred blocks or sparks.
    std::map<std::string, std::vector<Point>> byLook;
    for (const drive::Seen& seen : look.objects) {
        if (screen.contains(seen.at())) {
            byLook[seen.file + seen.sequence + seen.text].push_back(seen.at());
        }
    }
    // One aim in five ignores the objects, as do those with nothing in sight. Thousandths from 1
    // to 999 keep the point off the screen's edges.
    if (byLook.empty() || chance(20)) {
        return {screen.left() + screen.width * random.between(1, 999) / 1000,
                screen.top() + screen.height * random.between(1, 999) / 1000};
    }
    // First a look, then a place within it: one button beside a hundred equal blocks is picked
    // half the time. No group is empty, so both ranges hold.
    const auto& places = std::next(byLook.begin(), random.between(0, static_cast<int>(byLook.size()) - 1))->second;
    return places[random.between(0, static_cast<int>(places.size()) - 1)];
}

std::string Monkey::moveFinger(Point target, const Box& screen) {
    const int finger = chance(70) ? 1 : random.between(2, 3);
    const auto [down, isNew] = fingers.try_emplace(finger, target);
    if (isNew) {
        return touchLine("down", target, finger);
    }
    Point& place = down->second;
    if (chance(70)) {
        // A drag goes to the target or up to 120 units in any direction. A step that would leave
        // the screen goes to the target instead.
        const Point next = chance(50) ? target : place + polar(random.between(1, 120), radians(random.between(0, 359)));
        place = screen.contains(next) ? next : target;
        return touchLine("move", place, finger);
    }
    // Copied first, because `place` refers into the map and dies with the erased entry.
    const Point last = place;
    fingers.erase(down);
    return touchLine(chance(85) ? "up" : "cancel", last, finger);
}

std::vector<std::string> Monkey::liftFingers() {
    std::vector<std::string> lines;
    for (const auto& [finger, place] : std::exchange(fingers, {})) {
        lines.push_back(touchLine("up", place, finger));
    }
    return lines;
}

std::string Monkey::wait() {
    const int time = oneOf({1, 17, 50, 100, 250, 480, 500, 520, 1000, 2500});
    if (chance(75)) {
        return fmt::format("run {}", time);
    }
    // The floor of a sixtieth limits the number of frames: 2500 takes at least 41, even when 1 is
    // drawn.
    return fmt::format("run {} {}", time, std::max(time / 60, oneOf({1, 7, 19, 20, 33, 100, 501, 4000})));
}

} // namespace players
