/*
 * Shows a number that either jumps to a value or counts towards it by a timer, calling sound at
 * each step. Every new call cancels the pending step, so two counts never run together.
 */
#include "contest/Commons/ScoreUI.h"

#include "hub/Commons/Palette.h"
#include "shell/Services.h"

#include <algorithm>

namespace Commons {

using namespace platform;

ScoreUI::ScoreUI(const Data::LayoutBox& box, std::string_view icon) : textRoom(box.width - 1.5 * box.height) {
    const Point inset{box.width / 2 - box.height / 2, 0};
    addImage(newFrame(box, shell::meta().uis.width, palette::ground, palette::stoneShade));
    addImage(shell::sprites().getUnit(icon, {}, box.centre() - inset, 0.7 * box.height));
    text = addImage(newEmbossedText({}, "0", box.centre() + inset, {.size = 0.6 * box.height}).setAnchor(1, 0.5));
}

void ScoreUI::setCount(int number) {
    nextStep.cancel();
    count = number;
    fitText(text.setNumber(count), textRoom);
}

void ScoreUI::setTarget(int number) {
    constexpr int mostSteps = 10;
    nextStep.cancel();
    if (number != count) {
        // Rounds the step size up: a distance of 25 gives (25 + 9) / 10 = 3, which makes eight
        // steps of 3 and one of 1.
        step(number, (std::abs(number - count) + mostSteps - 1) / mostSteps);
    }
}

void ScoreUI::step(int target, int gap) {
    // The clamp works in both directions and stops the last step exactly on the target.
    setCount(std::clamp(target, count - gap, count + gap));
    sound();
    if (count != target) {
        nextStep = timer(60ms).then(*this, [this, target, gap] { step(target, gap); });
    }
}

} // namespace Commons
