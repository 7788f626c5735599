#pragma once

#include "battle/Games/Status.h"
#include "battle/Games/Stopwatch.h"
#include "shell/Commons/Button.h"

#include <functional>

namespace GameUIs {

/// An item's button, with its stock. Unlike the kit's buttons it takes its own taps, and it times the item's use.
class GameButton : public Commons::Button {
public:
    /// `onStatus` switches the item's effect: at every battle's start, and as a use starts or ends.
    GameButton(Games::Item item, const Data::LayoutBox& box, std::function<void(Games::ItemStatus)> onStatus);

    void startPlay() override { setStatus(Games::ItemStatus::ready); }
    void update(platform::Millis dt);
    /// At once, but it takes taps only a second after it has appeared.
    void setButtonVisible(bool isShown) override;
    /// Where a touch does not steer, whether the button is shown or not.
    bool isSelected(platform::Point point) const override { return distance(point, box.centre()) <= box.width; }

private:
    void tap();
    void setStatus(Games::ItemStatus next);
    void updateImages();
    int stock() const;

    int index;
    Data::LayoutBox box;
    std::function<void(Games::ItemStatus)> onStatus;
    Games::ItemStatus status = Games::ItemStatus::ready;
    Games::Stopwatch use;
    platform::Sprite base;
    platform::Sprite image;
    platform::Text count;
};

} // namespace GameUIs
