/*
 * Alternates timed walks with half-second stops, and lays a web as each stop ends. The timer runs
 * in both states, but movement and collisions only while walking.
 */
#include "arena/Units0/Mob72.h"

namespace Units0 {

Mob72::Mob72(const Params& params) : Mob00(params) {
    walk();
    timer.startPartWay(0ms);
}

void Mob72::update(platform::Millis dt) {
    if (isWalking) {
        Mob00::update(dt);
    }
    if (!timer.advance(dt)) {
        return;
    }
    if (isWalking) {
        stop();
    } else {
        engine.addWeb(position, 2 * size);
        walk();
    }
}

void Mob72::doCollided() {
    Mob00::doCollided();
    // Must follow the base, which picks the new heading.
    faceAhead();
}

void Mob72::walk() {
    isWalking = true;
    timer.restart(randomTime(2000ms, 4000ms));
    arrow = randomHeading();
    faceAhead();
    sprite.play();
}

void Mob72::stop() {
    isWalking = false;
    timer.restart(500ms);
    sprite.pause();
}

// Heading 0, to the right, gives a rotation of 90 degrees.
void Mob72::faceAhead() const {
    // The picture heads up the screen.
    sprite.setRotation(platform::degrees(arrow + quarterTurn));
}

} // namespace Units0
