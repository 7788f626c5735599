/*
 * Builds the effects from short-lived pictures, each with a tween that ends in `thenRemove`, so no
 * handle has to be kept. The calls return at once and the tweens run on by themselves.
 */
#include "hub/MapUIs/Effects.h"

#include "hub/Commons/Palette.h"
#include "shell/Services.h"

#include <array>

namespace MapUIs {

using namespace platform;
using namespace shell;

namespace {

/// A whole coordinate that lies at least `margin` inside both ends.
double randomWithin(double lowest, double highest, double margin) {
    // Both ends are rounded inwards so that the margin survives the cut to int: 0.3 to 9.7 with a
    // margin of 1 gives 2 to 8. The range must be wider than both margins.
    return random(static_cast<int>(std::ceil(lowest + margin)), static_cast<int>(std::floor(highest - margin)));
}

} // namespace

Animation effectBanner() {
    constexpr Millis wait = 3000ms;
    constexpr Millis move = 500ms;
    constexpr Millis rest = 2000ms;
    const double tile = meta().tileSize;
    const Point centre = meta().centre();

    const Sprite banner = sprites().getSprite("title", {}, centre + Point{0, 120 * tile});
    banner.setSequence("levelup").fitHeight(12 * tile);
    animate(banner).after(wait).yTo(centre.y).over(move).eased(ease::out<ease::back>).onStart([] {
        sounds().sound("levelup1");
    });
    // Counted from the call, like the first move: it starts at 3000 + 500 + 2000 = 5500 ms and
    // ends at 6000 ms. It must not overlap the first, since both drive y.
    const Animation leaving = animate(banner).after(wait + move + rest).yTo(centre.y - 240 * tile).over(move);
    return leaving.eased(ease::in<ease::back>).thenRemove();
}

void effectCoinRain() {
    constexpr int coinCount = 50;
    const double tile = meta().tileSize;
    const Box& safe = meta().pos.screen;

    for (int made = 0; made < coinCount; ++made) {
        const Point at{randomWithin(safe.left(), safe.right(), tile), randomWithin(safe.top(), safe.bottom(), tile)};
        const Millis wait(random(0, 2000));
        const Millis life(random(500, 2000));
        const Sprite coin = sprites().getUnit("coin", {}, at, 2 * tile).hide();
        // The coin stays hidden through its wait, and is gone by 4000 ms at the latest.
        animate(coin).after(wait).over(life).onStart(sprites(), [coin] { coin.show().play(); }).thenRemove();
    }
}

void effectConfetti(Group layer, Point from, double side, Millis time) {
    namespace palette = Commons::palette;
    constexpr std::size_t squareCount = 20;
    constexpr std::array colours{palette::gold, palette::pink, palette::lime, palette::violet, palette::cream};

    for (std::size_t made = 0; made < squareCount; ++made) {
        const int angle = random(0, 360);
        // The same angle turns the square and aims its flight, which is 10 to 40 sides long.
        const Point flight = polar(random(10, 40) * side, radians(angle));
        const Rect square = newRect(layer, {from.x, from.y, side, side}).setRotation(angle);
        animate(square.setFill(colours[made % colours.size()])).moveTo(from + flight).over(time).thenRemove();
    }
}

} // namespace MapUIs
