#pragma once

#include "platform/Platform.h"

#include <string_view>

namespace MapUIs {
class UnitScroller;
}

namespace Commons {

class Coin;

/// The first-play guide: an arrow on the control that a new player should use next. Its progress is saved, so
/// it goes on across visits and runs, and ends for good.
class Tutorial {
public:
    /// `buyButton` is the place of the first item's plus button.
    Tutorial(const Coin& coin, const MapUIs::UnitScroller& strip, platform::Point buyButton)
        : coin(coin), strip(strip), buyButton(buyButton) {}

    /// Shows the arrow of the step that is due. Only the first step's arrow outlasts the next check.
    void checkTutorial();
    /// Hears of every "play", sale ("fruit1") and purchase ("item1").
    void pressButton(std::string_view name);
    void removeArrow() const { arrow.remove(); }

private:
    /// Each step's number is the saved progress while the step is still to be done.
    enum class Status { none, first, sell, buy };

    static bool isAt(Status step);
    static bool isSellStatus();
    bool isBuyStatus() const;
    void setStatus(Status step, platform::Group layer, platform::Point at);

    const Coin& coin;
    const MapUIs::UnitScroller& strip;
    platform::Point buyButton;
    Status status = Status::none; ///< The step last begun.
    platform::Sprite arrow;
};

} // namespace Commons
