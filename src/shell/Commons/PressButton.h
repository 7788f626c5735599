#pragma once

#include "shell/Commons/Button.h"

namespace Commons {

/// A button that is hit inside a rectangle.
class PressButton : public Button {
public:
    /// The button keeps its own copy of `box`, which the layout never changes once it is worked out.
    PressButton(std::string name, const Data::LayoutBox& box, std::string_view sheet = "unit")
        : Button(std::move(name)), box(box), image(initImages(box, sheet)) {}

    bool isSelected(platform::Point point) const override { return visible && box.contains(point); }

protected:
    const Data::LayoutBox box;
    platform::Sprite image;
};

} // namespace Commons
