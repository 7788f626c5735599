#pragma once

#include "shell/Commons/ModalBoard.h"
#include "shell/Data/LayoutBox.h"

#include <functional>

namespace Commons {

/// A modal board with a panel of its own, and a "close" button on the panel's top right corner.
/// It makes no sound of its own when a button is released.
class PanelBoard : public ModalBoard {
protected:
    /// The panel's size is in the boards' unit, `pos.ui`.
    explicit PanelBoard(platform::Size units);

    /// Adds a button together with what its release does, so that no board counts its buttons.
    template <class Kind, class... Args> Kind& addButton(std::function<void(Kind&)> onRelease, Args&&... args) {
        Kind& added = ModalBoard::addButton<Kind>(std::forward<Args>(args)...);
        actions.emplace_back([&added, onRelease = std::move(onRelease)] { onRelease(added); });
        return added;
    }

    /// The "close" button has been released. By default the board just goes.
    virtual void pressClose() { dismiss(); }
    /// Plays the button's sound and hides the board.
    void dismiss();

private:
    void pressButton(int index) final { actions.at(index - 1)(); }

    Data::LayoutBox closeButton;
    std::vector<std::function<void()>> actions; ///< Of each button, in the order of the board's own list.
};

} // namespace Commons
