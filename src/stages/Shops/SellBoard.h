#pragma once

#include "platform/Platform.h"
#include "stagekit/Data/Part.h"

#include <optional>

namespace Shops {

struct Item {
    Data::Part part;
    int id;
};

/// The buy button. It shows, pulsing, while the item that is tried on is for sale.
class SellBoard : public platform::Owner {
public:
    SellBoard();

    void startPlay();
    void loadLang() const;
    /// Offers an item, unless it is owned.
    void setItem(Item item);
    /// Takes the offer back.
    void disable();

    bool isSelected(platform::Point point) const;
    /// Buys the item on offer and returns it. With too few coins it warns, and the offer stands.
    std::optional<Item> pressButton();

private:
    void effectBuyButton() const;

    platform::Box box;
    platform::Group images;
    platform::Sprite buy;
    platform::Text text;
    std::optional<Item> offered;
};

} // namespace Shops
