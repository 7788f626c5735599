#pragma once

#include "shell/Commons/ModalBoard.h"
#include "shell/Data/LayoutBox.h"

namespace Commons {

/// A modal board with a panel of its own, and a "close" button on the panel's top right corner.
/// It makes no sound of its own when a button is released.
class PanelBoard : public ModalBoard {
protected:
    /// The number of the "close" button.
    static constexpr int close = 1;

    /// The panel's size is in the boards' unit, `pos.ui`.
    explicit PanelBoard(platform::Size units);

    /// Plays the button's sound and hides the board.
    void dismiss();

private:
    Data::LayoutBox closeButton;
};

} // namespace Commons
