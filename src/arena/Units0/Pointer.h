#pragma once

#include "arena/Units0/Steering.h"
#include "platform/Platform.h"

namespace Units0 {

/// Steering by the finger: straight to it, or by a floating pad while the option "controller" is on.
class Pointer final : public Steering {
public:
    /// `finger` is its owner's, and is empty while none is down.
    explicit Pointer(const std::optional<platform::Point>& finger);

    /// Reads the option.
    void startPlay();
    /// Shows the pad under the finger, unless it is showing or switched off.
    void showPad();
    void hidePad();

    void update() override;
    std::optional<double> getUnitArrow() const override { return arrow; }
    std::optional<platform::Point> getTarget() const override { return isPadMode ? std::nullopt : finger; }

private:
    const std::optional<platform::Point>& finger;
    double radius;
    platform::Group pad;
    platform::Sprite cursor;
    bool isPadMode = false;
    std::optional<double> arrow; ///< While the finger is out of the pad's middle.
};

} // namespace Units0
