/*
 * Cycles the speed through slow, accelerating, fast and decelerating, each for a fixed time.
 */
#include "arena/Units0/Mob11.h"

#include "arena/Units0/Pace.h"

namespace Units0 {

using platform::Millis;

namespace {

constexpr Millis changeTime = 1500ms;
// Indexed by Phase, so the two must keep the same order.
constexpr std::array<Millis, 4> phaseLengths{2000ms, changeTime, 1000ms, changeTime};

} // namespace

Mob11::Mob11(const Params& params) : Mob00(params) {
    // Starts in a steady phase, because only those set the speed outright. That also clears any
    // drift left by the ramps.
    setPhase(evenChance() ? Phase::slow : Phase::fast);
    timer.startPartWay(0ms);
}

void Mob11::updateSpecial(Millis dt) {
    if (phase == Phase::accelerating) {
        speed += speedChange(dt, changeTime);
    } else if (phase == Phase::decelerating) {
        speed -= speedChange(dt, changeTime);
    }
    if (timer.advance(dt)) {
        // After decelerating, (3 + 1) % 4 = 0 leads back to slow.
        setPhase(static_cast<Phase>((static_cast<std::size_t>(phase) + 1) % phaseLengths.size()));
    }
}

void Mob11::setPhase(Phase next) {
    phase = next;
    timer.setLength(phaseLengths.at(static_cast<std::size_t>(phase)));
    if (phase == Phase::slow) {
        speed = slowSpeed();
    } else if (phase == Phase::fast) {
        speed = fastSpeed();
    }
}

} // namespace Units0
