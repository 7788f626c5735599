#include "arena/GameUIs/Coin.h"

#include "shell/Services.h"

namespace GameUIs {

using namespace platform;
using namespace shell;

namespace {

int wholeBetween(double lowest, double highest) {
    return random(static_cast<int>(std::ceil(lowest)), static_cast<int>(std::floor(highest)));
}

} // namespace

void Coin::fly() const {
    constexpr Millis flightTime = 2000ms;

    const double size = meta().stages.value().map.tile.cell.width / 2;
    const Sprite image = sprites().getSprite("button", group, origin).setSequence("coin").fitWidth(size).play();

    const Box& frame = meta().pos.frame;
    animate(image).xTo(wholeBetween(frame.left(), frame.right())).over(flightTime).eased(ease::out<ease::sine>);
    animate(image).yTo(wholeBetween(frame.top(), origin.y)).over(flightTime).eased(ease::out<ease::back>).thenRemove();
}

} // namespace GameUIs
