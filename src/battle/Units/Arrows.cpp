/*
 * Picks headings at random for the mobs' turns.
 */
#include "battle/Units/Arrows.h"

#include "battle/Games/Draws.h"
#include "platform/Platform.h"

namespace Units {

int Arrows::draw() const {
    return Games::drawUntil([] { return platform::random(1, 8); }, [this](int heading) { return has(heading); },
                            "a mob has no heading left to take: its compass forbids them all");
}

// The set is a copy, so the caller's stays whole. Going along 1, {1, 2, 4} leaves 2 or 4, while
// {1, 3} leaves nothing and gives 3.
int turnAside(Arrows free, int heading) {
    const int back = getReverseArrow(heading);
    free.remove({heading, back});
    return free.isEmpty() ? back : free.draw();
}

int drawJitter() {
    constexpr int widest = 24;
    return platform::random(-widest, widest);
}

} // namespace Units
