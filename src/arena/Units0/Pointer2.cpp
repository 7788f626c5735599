/*
 * Derives touch and heading from the drag's two ends in each update, so a lifted finger's drag
 * goes on steering.
 */
#include "arena/Units0/Pointer2.h"

#include "shell/Services.h"

namespace Units0 {

void Pointer2::setTouched(bool isDown) {
    if (isTouched && !isDown) {
        shell::sounds().sound("boost1");
    }
    isTouched = isDown;
}

void Pointer2::update() {
    constexpr double tremor = 3;

    const platform::Point way = drag.end - drag.start;
    isTouched = std::abs(way.x) > tremor || std::abs(way.y) > tremor;
    if (isTouched) {
        arrow = way.angle();
    }
}

} // namespace Units0
