#include "battle/Units/Arrows.h"

#include "platform/Platform.h"

namespace Units {

int Arrows::draw() const {
    while (true) {
        if (const int heading = platform::random(1, 8); has(heading)) {
            return heading;
        }
    }
}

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
