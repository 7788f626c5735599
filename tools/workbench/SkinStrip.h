#pragma once

#include "shell/Commons/Scroller.h"

namespace workbench {

/// The skins in a row of podiums. It follows the finger, and then settles on the nearest skin.
class SkinStrip final : public Commons::Scroller {
public:
    /// `onCentre` hears of each skin that comes to the middle.
    SkinStrip(platform::Group group, std::function<void(int skin)> onCentre);

    /// Lays the strip out anew, with one skin in the middle.
    void startAt(int skin);
    void update(platform::Millis dt);

    bool isSelected(platform::Point point) const;
    void setSelected(platform::Point point, bool isDown) override;

    int centred() const { return centredSkin; }
    /// Where the centred skin's figure stands on the screen.
    platform::Point centredPosition() const {
        return group().localToContent(getPosOfTile(getTileFromMap(centredSkin)));
    }

private:
    Data::Cell getCenterTile(Data::Cell slot) const override;
    Data::Cell getStartTileIndex() const override { return getTileFromMap(centredSkin); }

    std::function<void(int)> onCentre;
    int centredSkin = 1;
    bool isHeld = false;
};

} // namespace workbench
