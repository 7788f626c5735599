#pragma once

#include "stagekit/Data/Part.h"
#include "stages/Shops/Plate.h"

namespace Shops {

/// Chooses one category for the strip, and stays pressed while that is shown.
class Button {
public:
    Button(Data::Part part, const platform::Box& box);

    Data::Part part() const { return category; }

    void startPlay();
    void loadLang() const;
    /// Shows it in the normal look, or hides it.
    void setEnabled(bool isOn);
    void setPressed(bool isOn);
    /// It swells under a finger.
    void setSelected(bool isDown) const;
    bool isSelected(platform::Point point) const;

private:
    Data::Part category;
    platform::Box box;
    Plate plate;
    platform::Sprite image;
    platform::Text text;
    bool isEnabled = false;
};

} // namespace Shops
