#pragma once

#include "hub/Commons/Panel.h"

#include <functional>

namespace Commons {

/// The level badge: one framed number, which blinks when it has risen.
class Level : public Panel {
public:
    /// `readLevel` gives the number from the program's player record.
    Level(const Data::LayoutBox& box, std::function<int()> readLevel);

    void startPlay();
    void setVisible(bool isShown) override;
    /// Shows the new level, blinking for a while.
    void reloadData();
    /// Shows the saved level as it is.
    void showCount() const;

private:
    void stopBlinking() const;

    std::function<int()> readLevel;
    double textRoom;
    platform::Text text;
};

} // namespace Commons
