/*
 * Shows one entry of the user's mission list. Progress is written to the user's data and then read
 * back into the bar's copy, and the text, the colour and the test for completeness all work from
 * that copy.
 */
#include "hub/MapUIs/MissionBar.h"

#include "hub/Commons/Palette.h"
#include "hub/MapUIs/Layout.h"
#include "hub/Maps/Hub.h"

#include <fmt/format.h>

namespace MapUIs {

using namespace platform;
using namespace shell;

// Rows are 1.25 heights apart: bars 1, 2 and 3 are centred 1.5, 2.75 and 4 rows below the column's
// top.
MissionBar::MissionBar(int number, const Data::LayoutBox& column)
    : number(number), box{column.x, column.top() + (1.25 * number + 0.25) * layout::row(), 0.85 * column.width,
                          layout::row()} {
    const double icon = layout::icon();
    image = addImage(sprites().getUnit("coin", {}, {box.left() + icon / 2, box.y}, icon));
    count = addImage(newText({}, "0", {box.right(), box.y}, {.size = icon}).setAnchor(1, 0.5));
}

void MissionBar::startPlay() {
    loadData();
    updateImages();
}

void MissionBar::checkMission(Data::MissionTarget target, int index) {
    if (!mission || mission->target != target || mission->index != index) {
        return;
    }
    // Taken before the progress is added, so the sound marks only the step that completes the
    // mission; later matches stay silent.
    const bool wasComplete = isComplete();
    user().addMission(number, 1);
    loadData();
    showCount();
    if (isComplete() && !wasComplete) {
        sounds().sound("clear1");
    }
}

void MissionBar::effectLevel(const std::string& tag) const {
    animate(count).blink(300ms).tagged(tag);
}

void MissionBar::reloadData() {
    startPlay();
    if (mission) {
        effectReload();
    }
}

void MissionBar::loadData() {
    const auto& missions = user().missions();
    // Numbers start at 1 and the list at 0. With two missions, bar 3 gets none.
    mission = number <= std::ssize(missions) ? std::optional(missions[number - 1]) : std::nullopt;
}

void MissionBar::updateImages() {
    setVisible(mission.has_value());
    if (mission) {
        image.setSequence(Maps::idOf(mission->target, mission->index));
        showCount();
    }
}

void MissionBar::showCount() const {
    // Without a mission `isComplete` is true, so the empty optional is not read.
    count.setText(isComplete() ? "CLEAR" : fmt::format("{}/{}", mission->count, mission->gap));
    // A blink may have been cancelled half-way, so full alpha is set again.
    count.setFill(isComplete() ? Commons::palette::lime : white).setAlpha(1);
    Commons::fitText(count, box.width - 1.2 * layout::icon());
}

void MissionBar::effectReload() const {
    sounds().sound("open1");
    const Sprite flash = sprites().getUnit("show", {}, image.position(), 2 * layout::icon()).play();
    animate(flash).over(2000ms).thenRemove().then([] { sounds().sound("open2"); });
}

} // namespace MapUIs
