/*
 * Starts at the profile's coins, heads for their current number on `startPlay`, and chinks on
 * every third step, the first included.
 */
#include "contest/MapUIs/Coin0.h"

#include "shell/Services.h"

namespace MapUIs {

Coin0::Coin0(const Data::LayoutBox& box) : ScoreUI(box, "coin") {
    setCount(shell::profile().coin());
}

void Coin0::startPlay() {
    setTarget(shell::profile().coin());
    setVisible(true);
}

void Coin0::sound() {
    constexpr int stepsPerChink = 3;
    if (index++ % stepsPerChink == 0) {
        shell::sounds().sound("coin1");
    }
}

} // namespace MapUIs
