#pragma once

#include "shell/Commons/Button.h"

namespace Commons {

/// A button that is hit inside a rectangle.
class PressButton : public Button {
public:
    /// `box` is the owner's layout record and is read at every hit test, so it must outlive the button.
    PressButton(std::string name, const Data::LayoutBox& box, std::string_view sheet = "unit")
        : Button(std::move(name)), box(box), image(initImages(box, sheet)) {}
    PressButton(std::string name, Data::LayoutBox&& box, std::string_view sheet = "unit") = delete;

    bool isSelected(platform::Point point) const override { return visible && box.contains(point); }

protected:
    const Data::LayoutBox& box;
    platform::Sprite image;
};

} // namespace Commons
