#pragma once

#include "hub/Commons/Panel.h"
#include "hub/Maps/Hub.h"

namespace MapUIs {

/// An item for sale: its picture, its price, and a plus button that buys one.
class Item : public Commons::Panel {
public:
    /// Sells item 1, 2 or 3, whose stock box the hub holds.
    Item(Maps::Hub& hub, int index);

    void startPlay() { setVisible(true); }

    platform::Point buttonPosition() const { return button.position(); }

private:
    void pressButton();
    std::string id() const { return Maps::idOf(Data::MissionTarget::item, index); }

    Maps::Hub& hub;
    int index;
    int cost;
    platform::Sprite button;
};

} // namespace MapUIs
