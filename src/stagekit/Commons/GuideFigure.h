#pragma once

#include "platform/Platform.h"

#include <array>

namespace Commons {

/// What is seen of the guide: a talking hat with its speech box, and an arrow.
class GuideFigure : public platform::Owner {
public:
    /// `onReady` hears when a text or the arrow has come up far enough to be answered.
    explicit GuideFigure(std::function<void()> onReady);

    /// Hides everything at once, and raises it for the next use.
    void reset();

    /// Fades the hat and its box in or out, without a text.
    void setGuideVisible(bool isShown);

    void showText(const std::string& words);
    void showArrow(platform::Point at);
    /// Takes away what asks for a tap: the box's cursor and the arrow.
    void stopPrompts();

private:
    std::array<platform::Object, 4> pictures() const;
    void toFront() const;
    void bounceArrow();

    std::function<void()> onReady;
    platform::Group speaker; ///< The hat and its box.
    platform::Sprite hat;
    platform::Text text;
    platform::Image cursor;
    platform::Sprite arrow;
};

} // namespace Commons
