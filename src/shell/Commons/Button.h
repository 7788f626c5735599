#pragma once

#include "platform/Platform.h"
#include "shell/Data/LayoutBox.h"

#include <string>
#include <vector>

namespace Commons {

/// A button's look and its fade. It handles no touches: its owner asks `isSelected` and acts on release.
class Button : public platform::Owner {
public:
    static constexpr platform::Millis fadeTime = 500ms;

    /// Its pictures go with it.
    ~Button() override { clearSelf(); }

    const std::string& name() const { return buttonName; }
    bool isVisible() const { return visible; }
    /// Whether it has finished appearing.
    bool isCompleted() const { return completed; }

    virtual bool isSelected(platform::Point point) const = 0;
    /// A touch has come onto the button or left it. The kit has no pressed look.
    virtual void setSelected(bool /*isDown*/) {}
    /// Such a button stays held wherever the finger goes, and `drag` hears of every move.
    virtual bool isDraggable() const { return false; }
    virtual void drag(platform::Point /*point*/) {}
    /// Refreshes the look from the saved state.
    virtual void loadStatus() { setSelected(false); }
    virtual void startPlay() {}

    /// Raises the button and fades it in, or makes it vanish.
    virtual void setButtonVisible(bool isShown);
    /// At once.
    void setVisible(bool isShown);
    void toFront() const;
    void clearSelf();

protected:
    explicit Button(std::string name);

    /// The usual look: one hidden sprite as high as the box, whose sequence is the button's name.
    platform::Sprite initImages(const Data::LayoutBox& box, std::string_view sheet);

    std::string tag;
    std::vector<platform::Object> images; ///< Back to front.
    bool visible = false;
    bool completed = false;

private:
    std::string buttonName;
};

} // namespace Commons
