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
    /// `done` follows the last step.
    enum class Status { none, first, sell, buy, done };

    /// The saved progress while `step` is still to be done.
    static int progressAt(Status step);
    static bool isAt(Status step);
    /// Saves that the guide has got as far as `step`.
    static void reach(Status step);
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
