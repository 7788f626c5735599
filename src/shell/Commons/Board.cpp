/*
 * Places a question above a "yes" and a "no" button, and answers a release with a sound before the
 * subclass's `pressButton` runs.
 */
#include "shell/Commons/Board.h"

#include "shell/Commons/PressButton.h"
#include "shell/Services.h"

namespace Commons {

using namespace platform;
using namespace shell;

Board::Board(const std::string& name) : pos(initPos()) {
    const TextStyle style{.size = meta().unitSize,
                          .wrapWidth = contentSize / 2,
                          .emboss = Emboss{.highlight = black, .shadow = black},
                          .balanced = true};
    addImage(newText({}, script(name + "text"), pos.text, style).setFill(grey(0.9)));
    // The order of these two calls gives the buttons their numbers, which must match `yes` = 1 and
    // `no` = 2.
    addButton<PressButton>("yes", pos.yesButton);
    addButton<PressButton>("no", pos.noButton);
}

Board::Pos Board::initPos() {
    constexpr double middle = contentSize / 2;
    // With a unit of 20.3 the side is 41, so the text lies 143.5 above the middle.
    const double side = std::ceil(2 * meta().unitSize);
    return {.text = {middle, middle - 3.5 * side},
            .yesButton = {middle, contentSize - 4.875 * side, side, side},
            .noButton = {middle, contentSize - 2.625 * side, side, side}};
}

void Board::releaseButton(int index) {
    sounds().sound("button1");
    pressButton(index);
}

} // namespace Commons
