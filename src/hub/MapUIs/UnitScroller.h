#pragma once

#include "hub/Maps/Hub.h"
#include "shell/Commons/Scroller.h"

namespace MapUIs {

/// The fruit stall's strip: one slot for each kind, in a row. The player drags it, and it scrolls by itself to a
/// kind that is about to open.
class UnitScroller final : public Commons::Scroller {
public:
    UnitScroller(Maps::Hub& hub, platform::Group group);

    /// Puts the stall that the strip moves through into a layer beneath it.
    static void drawStall(platform::Group layer);

    void setGroupTarget(int kind);
    /// One frame's move towards the target. On arrival the hub enters "openFruit".
    void scrollGroup(platform::Millis dt);
    /// Lets the tile of a kind that has just been opened reveal it.
    void checkOpenFruit();

    /// The centre of a kind's sell button, within the strip's layer.
    platform::Point getSellPosition(int kind) const;

private:
    Data::Cell getCenterTile(Data::Cell slot) const override;
    Data::Cell getStartTileIndex() const override;
    void checkArrive();

    Maps::Hub& hub;
    double targetx = 0;
    int arrow = 0; ///< +1 towards the higher kinds, -1 towards the lower.
};

} // namespace MapUIs
