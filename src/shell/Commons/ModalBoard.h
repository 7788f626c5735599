#pragma once

#include "shell/Commons/Button.h"
#include "shell/Commons/Selection.h"

#include <memory>

namespace Commons {

/// Buttons and pictures over the shared backdrop. It takes 500 ms to show or hide, and answers touches only
/// while it is fully shown. Its buttons are numbered from 1, in the order in which they were added.
class ModalBoard : public platform::Owner {
public:
    /// Its pictures go with it, as its buttons' go with them.
    ~ModalBoard() override;

    bool isVisible() const { return visible; }
    /// Shown, and ready for input.
    bool isCompleted() const { return completed; }

    /// Hidden, with nothing selected.
    void startPlay() { setVisible(false); }
    /// At once, without backdrop or sound; a show or hide that is under way never completes.
    void setVisible(bool isShown);
    void setBoardVisible(bool isShown);
    static void setCoverVisible(bool isShown);

    /// The screen hands the open board every touch, and the board takes them all.
    bool touchListener(const platform::Touch& touch);
    /// The last button that is hit, or `Selection::none`.
    int getPressedIndex(platform::Point point) const;

protected:
    ModalBoard();

    /// A show is starting.
    virtual void beforeBoard() {}
    /// A hide has ended: the moment to move the screen on.
    virtual void afterBoard() {}
    virtual void pressButton(int index) = 0;
    /// A touch has ended on a button.
    virtual void releaseButton(int index) { pressButton(index); }

    /// Like `addImage`, but the picture lies beneath the buttons.
    void setPanel(platform::Object picture) { panel = picture.hide(); }

    /// Hides the picture; from then on it shows and hides with the board, above the buttons.
    template <class Picture> Picture addImage(Picture image) {
        images.push_back(image.hide());
        return image;
    }

    template <class Kind, class... Args> Kind& addButton(Args&&... args) {
        auto button = std::make_unique<Kind>(std::forward<Args>(args)...);
        Kind& added = *button;
        buttons.push_back(std::move(button));
        return added;
    }

    Button& button(int index) const { return *buttons.at(index - 1); }

private:
    void completeBoard();

    platform::Object panel;
    std::vector<platform::Object> images;
    std::vector<std::unique_ptr<Button>> buttons;
    Selection selection;
    platform::Animation step;
    bool visible = false;
    bool completed = false;
};

} // namespace Commons
