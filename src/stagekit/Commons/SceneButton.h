#pragma once

#include "shell/Commons/PressButton.h"

namespace Commons {

/// A navigation button that fades in where it stands, and looks up the player's stage whenever it does.
class SceneButton final : public PressButton {
public:
    /// `name` is a sequence of the sheet "button3". `box` must outlive the button.
    SceneButton(std::string name, const Data::LayoutBox& box, std::function<int()> getCurrentStage, bool isOn = false)
        : PressButton(std::move(name), box, "button3"), getCurrentStage(std::move(getCurrentStage)), on(isOn) {}

    void setEnabled(bool isShown);
    /// Fades in anew.
    void setStage(int number);

    bool isEnabled() const { return enabled; }
    bool isOn() const { return on; }
    int stage() const { return currentStage; }

private:
    std::function<int()> getCurrentStage;
    bool on;
    bool enabled = false;
    int currentStage = 0;
};

} // namespace Commons
