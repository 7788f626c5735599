/*
 * Keeps a button's pictures together, so that they are shown, raised, faded and removed as one. A
 * fade in ends with a timer that sets `completed`; a hide leaves it false.
 */
#include "shell/Commons/Button.h"

#include "shell/Services.h"

namespace Commons {

using namespace platform;

Button::Button(std::string name) : tag("button" + name), buttonName(std::move(name)) {}

Sprite Button::initImages(const Data::LayoutBox& box, std::string_view sheet) {
    const Sprite image = shell::sprites().getSprite(sheet, {}, box.centre()).setSequence(buttonName).hide();
    // A box without a height gives its width instead.
    images.push_back(image.fitHeight(box.height > 0 ? box.height : box.width));
    return image;
}

void Button::setButtonVisible(bool isShown) {
    visible = isShown;
    completed = false;
    // Otherwise the timer of a show that is cut short could mark a hidden button as completed.
    cancel(tag);
    for (const Object image : images) {
        animate(image.show().setAlpha(0).toFront()).alphaTo(isShown ? 1 : 0).over(fadeTime);
    }
    if (isShown) {
        loadStatus();
        timer(fadeTime).tagged(tag).then(*this, [this] { completed = true; });
    }
}

void Button::setVisible(bool isShown) {
    visible = isShown;
    for (const Object image : images) {
        image.setVisible(isShown);
    }
}

void Button::toFront() const {
    for (const Object image : images) {
        image.toFront();
    }
}

void Button::clearSelf() {
    // The list is emptied first, so a second call, such as the destructor's, finds nothing to
    // remove.
    for (const Object image : std::exchange(images, {})) {
        image.remove();
    }
}

} // namespace Commons
