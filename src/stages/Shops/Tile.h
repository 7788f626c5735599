#pragma once

#include "stagekit/Data/Part.h"
#include "stages/Shops/Plate.h"

namespace Shops {

/// One place of the item strip: an item with its price, pressed while it is tried on.
class Tile {
public:
    explicit Tile(platform::Group group);

    int itemid() const { return id; }
    bool isPressed() const { return plate.isPressed(); }

    /// Shows another item. For an id that no item has it shows nothing.
    void setIndex(Data::Part part, int number, platform::Point place);
    /// Only an item that is not owned shows its price.
    void loadItemStatus() const;
    /// Takes the pressed look if its item is the one tried on, and the normal look if not.
    void checkSelected(platform::Millis time);
    void hide() const { plate.group().hide(); }
    /// Dims it by how far it sticks out of the strip's window, where it takes no touches.
    void fadeOutside(const platform::Box& window) const;

private:
    bool isValide() const;
    void loadImage();

    Plate plate;
    platform::Image image;
    platform::Sprite coin;
    platform::Text cost;
    Data::Part category = Data::Part::hat;
    int id = 0;
};

} // namespace Shops
