/*
 * Runs the missions column: it hands each event to the three bars and then asks them whether the
 * level is complete. A level-up takes two calls, joined by `blinkTag`: `effectLevel` starts the
 * blinking, and `reloadData` cancels it and renews the bars in turn.
 */
#include "hub/MapUIs/Misson.h"

#include "hub/Commons/Palette.h"
#include "hub/MapUIs/Layout.h"

#include <algorithm>

namespace MapUIs {

using namespace platform;
using namespace shell;
namespace palette = Commons::palette;

namespace {

constexpr const char* blinkTag = "infoBoardTag";

// A level past the maximum counts as the last one too.
bool isLast() {
    return user().games().level >= Data::MetaManager::maxCounts.level;
}

Box leftColumn() {
    const double width = layout::columnWidth();
    return {meta().pos.screen.left() + width / 2, meta().y0, width, layout::columnHeight};
}

/// The rim lies inside the column, where neither the screen's edge nor the stall cuts it.
Rect newColumnFrame(Box column) {
    // Half a stroke comes off each side, since the box is placed by its centre.
    const double stroke = meta().unitSize / 4;
    column.width -= stroke;
    return Commons::newFrame(column, stroke, palette::night, palette::stoneShade);
}

} // namespace

Misson::Misson() : Misson(leftColumn()) {}

Misson::Misson(const Data::LayoutBox& column)
    : base(addImage(newColumnFrame(column))), bars{MissionBar(1, column), MissionBar(2, column),
                                                   MissionBar(3, column)} {
    const double icon = layout::icon();
    const Text name = newText({}, "MISSIONS", {column.x, column.top() + icon / 4}, {.size = icon}).setAnchor(0.5, 0);
    addImage(Commons::fitText(name, 0.8 * column.width));
    const TextStyle wrapped{.size = icon / 2, .wrapWidth = 0.75 * column.width};
    lastLevelText = newText({}, "It will be updated soon", column.centre(), wrapped).setFill(palette::cream).hide();
}

void Misson::startPlay() {
    // This shows all the bars, so it has to come first: a bar's own `startPlay` then hides it
    // again if it has no mission.
    setVisible(true);
    for (MissionBar& bar : bars) {
        bar.startPlay();
    }
}

void Misson::setVisible(bool isShown) {
    Panel::setVisible(isShown);
    for (MissionBar& bar : bars) {
        bar.setVisible(isShown);
    }
    // The notice is not among the panel's images, so it is switched separately.
    lastLevelText.setVisible(isShown && isLast());
}

bool Misson::checkMission(Data::MissionTarget target, int index) {
    if (!isLast()) {
        for (MissionBar& bar : bars) {
            bar.checkMission(target, index);
        }
    }
    return isComplete();
}

bool Misson::isComplete() const {
    // Bars without a mission count as complete, so a level with two missions needs just those two.
    return !isLast() && std::ranges::all_of(bars, &MissionBar::isComplete);
}

void Misson::effectLevel() const {
    for (const MissionBar& bar : bars) {
        bar.effectLevel(blinkTag);
    }
}

void Misson::reloadData() {
    constexpr Millis interval = 700ms;
    cancel(blinkTag);
    Millis wait{};
    for (MissionBar& bar : bars) {
        wait += interval;
        // The bars turn at 700, 1400 and 2100 ms. Each reads the user's missions only then, so the
        // new level's must be in place by that time. The final `wait` also times the notice's
        // fade.
        timer(wait).then(*this, [&bar] { bar.reloadData(); });
    }
    if (isLast()) {
        // It stands where the old missions do, so it stays faint until they have gone.
        animate(lastLevelText.show().setAlpha(0)).alphaTo(1).over(wait).eased(ease::in<ease::quint>);
    }
}

} // namespace MapUIs
