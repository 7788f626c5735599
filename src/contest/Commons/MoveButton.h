#pragma once

#include "shell/Commons/PressButton.h"

namespace Commons {

/// A button that swells and shrinks to draw the eye, and holds still under a finger.
class MoveButton : public PressButton {
public:
    using PressButton::PressButton;

    void setSelected(bool isDown) override;

private:
    platform::Animation pulse;
};

} // namespace Commons
