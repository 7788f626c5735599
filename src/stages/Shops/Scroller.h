#pragma once

#include "stages/Commons/Strip.h"
#include "stages/Shops/SellBoard.h"
#include "stages/Shops/Tile.h"

#include <optional>
#include <vector>

namespace Shops {

/// The strip of one category's items. A finger drags it, and it stays where it is let go; a tap tries an item on.
class Scroller {
public:
    /// The item that is tried on is offered to `sellBoard`.
    Scroller(platform::Group unitGroup, SellBoard& sellBoard);

    /// Shows a category, from its first item.
    void setItem(Data::Part part);
    void hide() const;
    /// Takes the price off the item that has just been bought.
    void refresh() const;

    /// Whether a point is in the strip's window.
    bool isInMap(platform::Point point) const;
    /// A finger has come down on the strip.
    void hold(platform::Point point);
    void follow(platform::Point point);
    /// Once a frame while it is held.
    void update();
    /// The finger is lifted: unless it has dragged, the item under it is tried on and returned.
    std::optional<Item> pressTile();

private:
    void loadTile(Tile& tile, int id);
    void offer(const Tile& tile) const;
    void fadeTiles() const;

    SellBoard& sellBoard;
    platform::Box window;
    Commons::Strip strip;
    std::vector<Tile> tiles;
    Data::Part category = Data::Part::hat;
    platform::Point start; ///< Where the finger came down.
    double x = 0;          ///< The finger's.
    double x0 = 0;         ///< The finger's when the strip last followed it.
    bool isMoved = false;  ///< The touch has become a drag.
};

} // namespace Shops
