/*
 * Throws one coin from its origin to a random place. The x and y moves are separate animations, so
 * that each has its own easing and the path is not a straight line. Both take the same 2 seconds,
 * which is why the removal can hang on the second alone.
 */
#include "arena/GameUIs/Coin.h"

#include "shell/Services.h"

namespace GameUIs {

using namespace platform;
using namespace shell;

void Coin::fly() const {
    constexpr Millis flightTime = 2000ms;

    constexpr double size = Data::MetaManager::stageTileWidth / 2;
    const Sprite image = sprites().getSprite("button", group, origin).setSequence("coin").fitWidth(size).play();

    const Box& frame = meta().pos.frame;
    animate(image).xTo(randomWhole(frame.left(), frame.right())).over(flightTime).eased(ease::out<ease::sine>);
    animate(image).yTo(randomWhole(frame.top(), origin.y)).over(flightTime).eased(ease::out<ease::back>).thenRemove();
}

} // namespace GameUIs
