#pragma once

#include "platform/Display.h"

namespace GameUIs {

/// Makes a sprite of the "tile" sheet show a covered mine.
platform::Sprite showMine(platform::Sprite tile);

/// One cell of the mine grid. It starts covered.
class Tile {
public:
    Tile(platform::Group layer, const platform::Box& cell);

    /// 0 covers the cell, and any other value clears it.
    void setStatus(double value) const { image.setVisible(value == 0); }
    void startPlay() const { setStatus(0); }

private:
    platform::Sprite image;
};

} // namespace GameUIs
