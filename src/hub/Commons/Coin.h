#pragma once

#include "hub/Commons/Panel.h"

#include <functional>
#include <string>

namespace Commons {

/// The coin counter: it shows the saved coins of whichever player record the program has, and counts up or
/// down to every change.
class Coin : public Panel {
public:
    /// The plus button stands just right of `box`. Without `onPlus` there is none.
    explicit Coin(const Data::LayoutBox& box, std::function<void()> onPlus = {});

    /// Shows the saved total at once.
    void startPlay();
    /// Also stops a count.
    void setVisible(bool isShown) override;

    /// Pays `amount`, or gains it when it is negative. The item's type and id name the flow for analytics.
    void costCoin(int amount, const std::string& itemType, const std::string& itemId);
    /// Counts from the number shown to the saved total.
    void refresh();

    /// The number shown.
    int count() const { return shown; }
    /// The total that it is heading for.
    int target() const { return total; }
    /// The picture of a coin, for effects that fly to the counter.
    platform::Sprite coinImage() const { return image; }

private:
    void addCount();
    void showCount() const;

    double textRoom;
    platform::Text text;
    platform::Sprite image;
    platform::Animation nextStep;
    int shown = 0;
    int total = 0;
    int gap = 0; ///< The size of the running count's steps.
};

} // namespace Commons
