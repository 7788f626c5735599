/*
 * Runs a board's show and hide, and turns touches into presses. `setBoardVisible` switches the
 * pictures, starts the buttons' fade and sets a timer of the same length. When that ends,
 * `completeBoard` opens the board to touches or, after a hide, calls `afterBoard`.
 */
#include "shell/Commons/ModalBoard.h"

#include "shell/Commons/Cover.h"
#include "shell/Services.h"

namespace Commons {

using namespace platform;

ModalBoard::ModalBoard() : selection([this](int index, bool isSelected) { button(index).setSelected(isSelected); }) {}

ModalBoard::~ModalBoard() {
    panel.remove();
    for (const Object image : images) {
        image.remove();
    }
}

void ModalBoard::setVisible(bool isShown) {
    step.cancel();
    selection.drop();
    visible = isShown;
    completed = false;
    panel.setVisible(isShown);
    for (const Object image : images) {
        image.setVisible(isShown);
    }
    for (const auto& each : buttons) {
        each->setVisible(isShown);
    }
}

void ModalBoard::setBoardVisible(bool isShown) {
    setCoverVisible(isShown);
    shell::sounds().sound("board1");
    visible = isShown;
    completed = false;
    selection.drop();
    panel.setVisible(isShown).toFront();
    if (isShown) {
        // Runs before the buttons are shown, so a state changed here is already seen by their
        // `loadStatus`.
        beforeBoard();
    }
    for (const auto& each : buttons) {
        each->setButtonVisible(isShown);
    }
    for (const Object image : images) {
        image.setVisible(isShown).toFront();
    }
    // A show that is quickly followed by a hide would otherwise end on the first timer, and call
    // `afterBoard` too early.
    step.cancel();
    step = timer(Button::fadeTime).then(*this, [this] { completeBoard(); });
}

void ModalBoard::setCoverVisible(bool isShown) {
    shell::registry().get<Cover>().setCoverVisible(isShown);
}

bool ModalBoard::touchListener(const Touch& touch) {
    if (!completed) {
        return true;
    }
    const int held = selection.index();
    const bool isDragged = touch.phase != TouchPhase::began && held != Selection::none && button(held).isDraggable();
    if (isDragged && touch.phase == TouchPhase::moved) {
        button(held).drag(touch.point);
    }
    // A dragged button is passed as its own target, so leaving its area does not drop it, and
    // lifting the finger anywhere presses it.
    const int pressed = selection.follow(touch.phase, isDragged ? held : getPressedIndex(touch.point));
    if (pressed != Selection::none) {
        releaseButton(pressed);
    }
    return true;
}

int ModalBoard::getPressedIndex(Point point) const {
    // Later buttons are raised over earlier ones, so the search runs from the last number down to
    // 1.
    for (int index = static_cast<int>(buttons.size()); completed && index >= 1; --index) {
        if (button(index).isSelected(point)) {
            return index;
        }
    }
    return Selection::none;
}

void ModalBoard::completeBoard() {
    if (visible) {
        completed = true;
    } else {
        afterBoard();
    }
}

} // namespace Commons
