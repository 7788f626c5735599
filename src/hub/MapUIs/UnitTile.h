#pragma once

#include "hub/Maps/Hub.h"
#include "shell/Commons/Tile.h"

namespace MapUIs {

/// One place at the stall. An open kind shows its picture, price, stock and sell button; a locked one shows the
/// level that opens it.
class UnitTile final : public Commons::Tile {
public:
    UnitTile(Commons::Scroller& engine, Data::Cell home, Maps::Hub& hub);

    /// Reveals the tile's kind if it has been opened since the tile was drawn.
    void reloadStatus() override;

    /// From a slot's centre to its sell button.
    static platform::Point buttonOffset();

private:
    enum class Status { blank, locked, open };

    void movedIndex() override;
    Status loadStatus() const;
    void updateImage() const;
    void showCount() const;
    void pressButton();
    void effectOpen();
    std::string id() const { return Maps::idOf(Data::MissionTarget::fruit, kind); }

    Maps::Hub& hub;
    int kind = 0; ///< Beyond the kinds when the pool reaches past either end.
    Status status = Status::blank;
    platform::Sprite image;
    platform::Sprite coin;
    platform::Text cost;
    platform::Text lock;
    platform::Sprite base;
    platform::Text count;
    platform::Sprite button;
};

} // namespace MapUIs
