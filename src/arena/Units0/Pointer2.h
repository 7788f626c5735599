#pragma once

#include "arena/Units0/Steering.h"

namespace Units0 {

/// Steering by dragging. The heading is that of the latest drag, and stays after the finger is lifted.
class Pointer2 final : public Steering {
public:
    /// Forgets the last drag, and lets go without a sound.
    void readyPlay() {
        drag = {};
        isTouched = false;
    }
    /// A drag begins there, and stops steering until it has moved.
    void startDrag(platform::Point point) { drag = {point, point}; }
    void dragTo(platform::Point point) { drag.end = point; }
    /// Letting go of a drag is heard.
    void setTouched(bool isDown);

    void update() override;
    std::optional<double> getUnitArrow() const override { return isTouched ? std::optional(arrow) : std::nullopt; }

private:
    struct Drag {
        platform::Point start;
        platform::Point end;
    };

    Drag drag; ///< The latest, which the finger may have left.
    double arrow = 0;
    bool isTouched = false;
};

} // namespace Units0
