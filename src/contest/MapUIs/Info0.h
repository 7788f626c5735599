#pragma once

#include "hub/Commons/Panel.h"

namespace MapUIs {

/// A card with one skin's portrait and name, both of which are a secret until the skin is owned.
class Info0 : public Commons::Panel {
public:
    Info0();

    /// Shows the empty card.
    void startPlay();
    void hidePlay();
    /// Fades a skin in.
    void setIndex(int skin);

private:
    platform::Rect base;
    platform::Sprite image;
    platform::Text name;
};

} // namespace MapUIs
