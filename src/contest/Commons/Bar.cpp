/*
 * Draws a bar whose coloured part is anchored at its left edge, and whose width follows the stored
 * scores once showScore is called.
 */
#include "contest/Commons/Bar.h"

#include <algorithm>

namespace Commons {

using namespace platform;

Bar::Bar(const Data::FramedBox& box) : fullWidth(box.width) {
    constexpr Color orange{1, 0.5, 0};
    addImage(newRoundedRect({}, box, box.round).setAlpha(0.5));
    bar = addImage(newRoundedRect({}, box, box.round).setFill(orange).setAnchor(0, 0.5).setX(box.left()));
    addImage(newRoundedRect({}, box, box.round).setFill(transparent).setStroke(box.stroke, black));
}

void Bar::showScore(Millis time) {
    constexpr double sliver = 0.00001;
    // The clamp keeps the width above zero and within the frame: 30 of 20 fills the bar, and 0
    // leaves a sliver.
    const double width = fullWidth * std::clamp<double>(values.sum, sliver, values.gap) / values.gap;
    growth.cancel();
    if (time > 0ms) {
        growth = animate(bar).to(Property::width, width).over(time);
    } else {
        bar.setWidth(width);
    }
}

} // namespace Commons
