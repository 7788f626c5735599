#pragma once

#include "platform/Platform.h"
#include "shell/Data/LayoutBox.h"

namespace Commons {

/// A navigation button, which slides in at a bottom corner. Each screen gives it the look of where it leads.
class Button1 : public platform::Owner {
public:
    Button1(std::string_view name, const Data::LayoutBox& box);

    /// Puts it away below the screen.
    void startPlay();

    /// Takes the look "shop", "mob", "home" or "play", and slides in.
    void setTarget(std::string_view sequence);
    void setEnabled(bool isOn);

    /// Only once it has slid in.
    bool isSelected(platform::Point point) const;
    /// These buttons have no pressed look.
    void setSelected(bool /*isDown*/) {}

private:
    std::string tag;
    Data::LayoutBox box;
    double startY;
    platform::Sprite base;
    bool isEnabled = false;
    bool isCompleted = false;
};

class LeftButton final : public Button1 {
public:
    static constexpr std::string_view key = "left";
    LeftButton();
};

class RightButton final : public Button1 {
public:
    static constexpr std::string_view key = "right";
    RightButton();
};

} // namespace Commons
