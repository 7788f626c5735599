#pragma once

#include "platform/Platform.h"

namespace Shops {

/// Registers the sheet "button5": the plates, and the categories' signs.
void addSheets();

/// The face of a category button or of an item. Pressed, it lights up and sinks a little, with all that lies on it.
class Plate {
public:
    Plate(platform::Group layer, const platform::Box& box);

    /// What is put here moves with the plate; (0, 0) is its middle.
    platform::Group group() const { return images; }
    platform::Sprite base() const { return baseImage; }
    /// The gloss.
    platform::Sprite cover() const { return coverImage; }
    bool isPressed() const { return isDown; }

    /// Puts it somewhere else at once, not pressed.
    void place(platform::Point point);
    void setPressed(bool isOn, platform::Millis time);

private:
    platform::Group images;
    platform::Sprite baseImage;
    platform::Sprite coverImage;
    platform::Point rest;
    bool isDown = false;
};

} // namespace Shops
