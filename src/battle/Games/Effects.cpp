/*
 * Throws short-lived flakes and sparks into one group and plays the sounds that go with them. A
 * picture gets its flight or its time when it is made and needs no further care, while each of the
 * three sounds has a cool-down that update must count down; without those calls a sound would play
 * just once. For freezing and thawing the cool-down holds back the flakes as well as the sound;
 * traces and sparks go without one.
 */
#include "battle/Games/Effects.h"

#include "shell/Services.h"

#include <algorithm>

namespace Games {

using namespace platform;

namespace {

/// How far and how long a particle flies.
struct Flight {
    Data::Range distance; ///< In quarters of the unit's size.
    Data::Range time;     ///< In milliseconds.
};

struct Burst {
    int particles;
    Flight flight;
    double scalePerSize;
};

constexpr Burst freezeBurst{5, {{5, 10}, {100, 400}}, 1.0 / 48};
constexpr Burst thawBurst{20, {{15, 30}, {100, 1000}}, 1.0 / 24};
constexpr Flight sparkFlight{{5, 10}, {100, 500}};

Animation fly(Object particle, const Flight& flight, double angle, double size) {
    // For a size of 48 a quarter is 12, so a distance of 5 to 10 gives a flight of 60 to 120.
    const double length = random(flight.distance.lowest, flight.distance.highest) * size / 4;
    const Millis time{random(flight.time.lowest, flight.time.highest)};
    return animate(particle).moveTo(particle.position() + polar(length, radians(angle))).over(time).thenRemove();
}

} // namespace

void Effects::effectFrozen(bool isFreezing, Point at, double size) {
    if (!(isFreezing ? frozen : unfrozen).trigger()) {
        return;
    }
    constexpr double twoTurns = 720;
    const Burst& burst = isFreezing ? freezeBurst : thawBurst;
    for (int particle = 0; particle < burst.particles; ++particle) {
        const Sprite flake = newFlake(at, size * burst.scalePerSize);
        // The flake flies the way it is turned, and two whole turns bring it back to that angle.
        fly(flake, burst.flight, flake.rotation(), size).rotateTo(flake.rotation() + twoTurns);
    }
}

void Effects::addTrace(Point at, double size) const {
    animate(newFlake(at, size / 24).toBack()).over(700ms).thenRemove();
}

void Effects::addSpark(Point at, double angle, double size) const {
    constexpr int spread = 45;
    const Rect spark = newRect(group, {at.x, at.y, size / 4, size / 4}).setFill(rgb(0xfff09a));
    fly(spark, sparkFlight, angle + random(-spread, spread), size);
}

Sprite Effects::newFlake(Point at, double scale) const {
    const Sprite flake = shell::sprites().getSprite("unit", group, at).setSequence("trace").setFrame(random(1, 4));
    return flake.setScale(scale).setRotation(random(0, 360));
}

void Effects::update(Millis dt) {
    for (CooledSound* sound : {&unfrozen, &frozen, &shot}) {
        sound->update(dt);
    }
}

bool Effects::CooledSound::trigger() {
    // A rest within the tolerance counts as run out, so that a rounding remainder can't swallow a
    // sound.
    if (left > timeTolerance) {
        return false;
    }
    shell::sounds().sound(key);
    left = 500ms;
    return true;
}

void Effects::CooledSound::update(Millis dt) {
    left = std::max(left - dt, Millis::zero());
}

} // namespace Games
