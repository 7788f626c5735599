/*
 * Keeps a battle's stars as sprites in a row around a centre. Each add() lays out the whole row
 * again, and fly() sends it to the level badge. The sprites stay in the list after fly(), so
 * size() still counts them and clear() can still reach them.
 */
#include "arena/GameUIs/StarRow.h"

#include "shell/Services.h"
#include "stagekit/Widgets.h"

namespace GameUIs {

using namespace platform;
using namespace shell;
using namespace stagekit;

void StarRow::add() {
    constexpr int mostAtFullSize = 6;
    constexpr int mostAtThreeQuarters = 9;

    stars.push_back(sprites().getSprite("star", {}, centre).setFrame(2));

    // Seven stars get a share of 0.75, so they stand 2.5 * 0.75 = 1.875 badge widths apart, and
    // the first is 1.875 * 6 / 2 = 5.625 to the left of the centre.
    const double share = size() <= mostAtFullSize ? 1 : size() <= mostAtThreeQuarters ? 0.75 : 0.5;
    const double unit = share * levelBadge().pos.image.width;
    const double spacing = 2.5 * unit;
    double x = centre.x - spacing * (size() - 1) / 2;
    for (const Sprite star : stars) {
        star.fitWidth(2 * unit).setX(x);
        x += spacing;
    }
}

void StarRow::fly() {
    const Box& target = levelBadge().pos.image;
    Millis delay{};
    for (const Sprite star : stars) {
        delay += 500ms;
        star.setSequence("effect").play();

        // Three animations with the same delay and length move x, y and scale, each with its own
        // easing. The first star leaves after 500 ms and each further one 500 ms later.
        const auto flight = [&] { return animate(star).after(delay).over(1000ms); };
        flight().xTo(target.x).onStart([] { sounds().sound("starStart1"); });
        flight().yTo(target.y).eased(ease::in<ease::back>);
        flight().scaleTo(target.width / star.width()).eased(ease::in<ease::quart>).thenRemove().then([] {
            sounds().sound("starArrive1");
            starBar().addScore(1);
        });
    }
}

void StarRow::clear() {
    for (const Sprite star : std::exchange(stars, {})) {
        star.remove();
    }
}

} // namespace GameUIs
