#pragma once

#include "hub/Commons/Coin.h"
#include "hub/Commons/Level.h"
#include "hub/MapUIs/BuyBoard.h"
#include "hub/MapUIs/Info.h"
#include "hub/MapUIs/Item.h"
#include "hub/MapUIs/Misson.h"
#include "hub/Maps/Hub.h"

#include <array>

namespace Maps {

/// The hub's panels, which stand above the scene, and its celebrations.
class UIManager : public platform::Owner {
public:
    explicit UIManager(Hub& engine);

    void startPlay();
    void hidePlay() const { setMaskVisible(false); }
    void setStatus(Hub::Status status);

    MapUIs::BuyBoard& buyBoard() { return board; }
    MapUIs::Misson& mission() { return missions; }
    Commons::Coin& coin() { return counter; }
    /// Item 1, 2 or 3.
    const MapUIs::Item& item(int index) const { return items.at(index - 1); }
    MapUIs::Info& stock(int index) { return infos.at(index - 1); }

private:
    void setMaskVisible(bool isShown) const;
    void effectLevel();
    void effectReward();
    /// Hides every panel.
    void changeStatus();

    std::array<platform::Rect, 2> masks; ///< They hide the strip on either side of the stall.
    MapUIs::BuyBoard board;
    MapUIs::Misson missions;
    Commons::Coin counter;
    std::array<MapUIs::Info, 3> infos;
    std::array<MapUIs::Item, 3> items;
    Commons::Level level;
};

} // namespace Maps
