#pragma once

#include "hub/Maps/Hub.h"
#include "shell/Commons/Board.h"

namespace MapUIs {

/// Offers coins for watching a video. It pays nothing itself: the hub does, once the video has been watched.
class BuyBoard final : public Commons::Board {
public:
    static constexpr int cost = 1000;

    explicit BuyBoard(Maps::Hub& hub);

private:
    void pressButton(int index) override;
    void afterBoard() override;

    Maps::Hub& hub;
    int target = no; ///< The last button pressed.
};

} // namespace MapUIs
