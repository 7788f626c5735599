#pragma once

#include "arena/Units0/Steering.h"
#include "platform/Platform.h"

namespace Units0 {

/// Steering by the finger: straight to it, or by a floating pad while the option "controller" is on.
class Pointer final : public Steering {
public:
    Pointer();

    /// Reads the option.
    void startPlay();
    /// The finger is down there.
    void follow(platform::Point point) { finger = point; }
    /// No finger is down, and the pad goes.
    void release();
    /// Shows the pad under the finger, unless it is showing or switched off.
    void showPad();

    void update() override;
    std::optional<double> getUnitArrow() const override { return arrow; }
    std::optional<platform::Point> getTarget() const override { return isPadMode ? std::nullopt : finger; }

private:
    void hidePad();

    /// Followed in every status, so that a finger lifted outside play is known to be gone.
    std::optional<platform::Point> finger;
    double radius;
    platform::Group pad;
    platform::Sprite cursor;
    bool isPadMode = false;
    std::optional<double> arrow; ///< While the finger is out of the pad's middle.
};

} // namespace Units0
