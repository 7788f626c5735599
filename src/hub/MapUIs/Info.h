#pragma once

#include "hub/Commons/Panel.h"

namespace MapUIs {

/// A stock box: how many of one item the player holds.
class Info : public Commons::Panel {
public:
    /// For item 1, 2 or 3.
    explicit Info(int index);

    void startPlay();
    /// Adds items to the saved stock; the coin counter pays for them.
    void costCoin(int amount);

    int index() const { return item; }

private:
    void showCount() const;

    int item;
    platform::Text count;
};

} // namespace MapUIs
