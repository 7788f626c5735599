#pragma once

#include "hub/MapUIs/Info.h"
#include "hub/Maps/Hub.h"

namespace MapUIs {

/// An item for sale: its picture, its price, and a plus button that buys one.
class Item : public Commons::Panel {
public:
    /// Sells the item whose stock `info` shows.
    Item(Maps::Hub& hub, Info& info);

    void startPlay() { setVisible(true); }

    platform::Point buttonPosition() const { return button.position(); }

private:
    void pressButton();
    std::string id() const { return Maps::idOf(Data::MissionTarget::item, info.index()); }

    Maps::Hub& hub;
    Info& info;
    int cost;
    platform::Sprite button;
};

} // namespace MapUIs
