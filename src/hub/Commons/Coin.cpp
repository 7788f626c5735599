#include "hub/Commons/Coin.h"

#include "shell/Commons/Palette.h"
#include "shell/Services.h"

namespace Commons {

using namespace platform;
using namespace shell;

Coin::Coin(const Data::LayoutBox& box, std::function<void()> onPlus)
    : number([this, room = box.width - 1.25 * box.height](int shown) { fitText(text.setNumber(shown), room); },
             [] { sounds().sound("coin1"); }) {
    const double row = box.height;
    addImage(newFrame(box, meta().uis.width, palette::night, palette::goldShade));
    text = addImage(newEmbossedText({}, "0", {box.right() - row / 4, box.y}, {.size = 0.75 * row}).setAnchor(1, 0.5));
    image = addImage(sprites().getUnit("coin", {}, {box.left() + row / 2, box.y}, 0.75 * row));
    if (onPlus) {
        const Point besideBox{box.right() + meta().uis.width + row / 2, box.y};
        addImage(sprites().getUnit("plus", {}, besideBox, row)).onTap(*this, std::move(onPlus));
    }
}

void Coin::startPlay() {
    number.set(profile().coin());
    setVisible(true);
}

void Coin::setVisible(bool isShown) {
    number.stop();
    Panel::setVisible(isShown);
}

void Coin::costCoin(int amount, const std::string& itemType, const std::string& itemId) {
    sounds().sound("button2");
    profile().addCoin(-amount, itemType, itemId);
    refresh();
}

void Coin::refresh() {
    number.countTo(profile().coin());
}

} // namespace Commons
