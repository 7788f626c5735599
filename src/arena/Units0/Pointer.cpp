/*
 * Turns the finger's offset from a floating pad into a heading, or leaves the finger itself as the
 * target when pad mode is off, a choice that is read only as play starts.
 */
#include "arena/Units0/Pointer.h"

#include "arena/Units0/Effects.h"
#include "shell/Services.h"

namespace Units0 {

using namespace platform;
using namespace shell;

Pointer::Pointer()
    : radius(0.15 * meta().pos.map.width * (meta().mode == Data::MetaManager::Mode::pad ? 0.65 : 1)),
      pad(newGroup().hide()) {
    newArenaSprite("controller", pad, {}, 2 * radius);
    cursor = newArenaSprite("controller", pad, {}, 1.5 * radius).setFrame(2);
}

void Pointer::startPlay() {
    hidePad();
    isPadMode = profile().options().controller;
}

void Pointer::showPad() {
    if (isPadMode && finger && !pad.isVisible()) {
        pad.setPosition(*finger).show();
        cursor.setPosition({});
    }
}

void Pointer::release() {
    finger.reset();
    hidePad();
}

void Pointer::hidePad() {
    arrow.reset();
    pad.hide();
}

void Pointer::update() {
    if (!isPadMode || !finger) {
        return;
    }
    // A finger that was down before play began gets its pad now.
    showPad();

    const double reach = radius / 2;
    const Point offset = *finger - pad.position();
    // With a radius of 100 the reach is 50: a finger 30 out gives no heading and the cursor sits
    // under it, while at 80 the cursor stops at 50.
    arrow = offset.length() < reach ? std::nullopt : std::optional(offset.angle());
    cursor.setPosition(arrow ? polar(reach, *arrow) : offset);
}

} // namespace Units0
