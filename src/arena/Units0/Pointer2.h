#pragma once

#include "arena/Units0/Steering.h"

namespace Units0 {

/// Steering by dragging. The heading is that of the latest drag, and stays after the finger is lifted.
class Pointer2 final : public Steering {
public:
    struct Drag {
        platform::Point start;
        platform::Point end;
    };

    /// `drag` is its owner's.
    explicit Pointer2(const Drag& drag) : drag(drag) {}

    /// Lets go without a sound.
    void readyPlay() { isTouched = false; }
    /// Letting go of a drag is heard.
    void setTouched(bool isDown);

    void update() override;
    std::optional<double> getUnitArrow() const override { return isTouched ? std::optional(arrow) : std::nullopt; }

private:
    const Drag& drag;
    double arrow = 0;
    bool isTouched = false;
};

} // namespace Units0
