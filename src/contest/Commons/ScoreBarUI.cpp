/*
 * Combines a text and a bar over one background; the scores live in the bar, and the text reads
 * them from there.
 */
#include "contest/Commons/ScoreBarUI.h"

#include <fmt/core.h>

namespace Commons {

using namespace platform;

ScoreBarUI::ScoreBarUI(const Data::ScoreBarLayout& layout)
    : base(addImage(
          newRoundedRect({}, layout.base, layout.base.round).setFill(black).setStroke(layout.base.stroke, white))),
      score(addImage(newText({}, "", layout.score, {.size = layout.fontSize}).setAnchor(1, 0.5))), bar(layout.bar) {}

void ScoreBarUI::showScore(Millis time) {
    score.setText(fmt::format("{}/{}", scores().sum, scores().gap));
    bar.showScore(time);
}

void ScoreBarUI::setVisible(bool isShown) {
    // The bar is a panel of its own, not one of this panel's images, so it must be switched
    // separately.
    Panel::setVisible(isShown);
    bar.setVisible(isShown);
}

} // namespace Commons
