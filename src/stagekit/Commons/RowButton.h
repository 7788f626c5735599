#pragma once

#include "platform/Platform.h"

namespace Commons {

/// The face of a board's wide button: a sprite of the sheet "button3" under a label in the player's language.
class RowButton {
public:
    enum class Look { normal = 1, pressed, disabled };

    /// How far the face lies above the sprite's centre, as a share of its width. The pause board's rows
    /// overlap and the lower one takes the touch, so the art keeps to the top.
    static constexpr double faceRise = 23.0 / 256;

    RowButton(platform::Group layer, std::string_view sequence, std::string labelKey, platform::Point at, double width);

    void loadLang() const;
    void setLook(Look look) const;

private:
    std::string labelKey;
    double width;
    platform::Sprite image;
    platform::Text label;
};

} // namespace Commons
