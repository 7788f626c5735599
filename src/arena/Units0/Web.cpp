/*
 * Grows, holds and shrinks a web by a timer whose restart drops any overshoot, so each phase lasts
 * at least its full time.
 */
#include "arena/Units0/Web.h"

#include "arena/Units0/Effects.h"

#include <algorithm>

namespace Units0 {

using namespace platform;

namespace {

constexpr double leastRadius = 1;
constexpr Millis changeTime = 500ms;
constexpr Millis holdTime = 3000ms;

} // namespace

Web::Web(Group layer, Point at, double size)
    : body{at, leastRadius}, fullRadius(2 * size), sprite(newArenaSprite("web", layer, at, 2 * leastRadius)),
      timer(changeTime) {
    sprite.setRotation(random(1, 360));
}

Web::~Web() {
    sprite.remove();
}

void Web::update(Millis dt) {
    // With a full radius of 40, a frame of 50 ms changes the radius by 4.
    const double change = dt / changeTime * fullRadius;
    if (status == Status::ready) {
        body.radius += change;
    } else if (status == Status::hide) {
        body.radius -= change;
    }
    // Phases end on whole frames, so the shrinking radius can fall below zero; the sprite keeps a
    // positive width.
    sprite.fitWidth(2 * std::max(body.radius, leastRadius));
    if (timer.advance(dt)) {
        nextStatus();
    }
}

void Web::nextStatus() {
    if (status == Status::ready) {
        status = Status::doing;
        timer.restart(holdTime);
    } else if (status == Status::doing) {
        status = Status::hide;
        timer.restart(changeTime);
    } else {
        status = Status::dead;
    }
}

} // namespace Units0
