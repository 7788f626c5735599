/*
 * Stacks three layout pictures, lights the chosen one and stores a choice as soon as it is
 * touched, not when the board closes. beforeBoard brings back the stored layout through
 * selectLayout, the same path that a touch takes. The close button leads through pressButton to
 * afterBoard, which resumes the title and reports the last selection.
 */
#include "title/Homes/OptionBoard.h"

#include "shell/Commons/PressButton.h"
#include "shell/Services.h"
#include "title/Homes/Hit.h"
#include "title/Homes/UIManager.h"

#include <algorithm>

namespace Homes {

using namespace platform;
using namespace shell;

namespace {

constexpr std::string_view optionName = "button";
constexpr int firstTimeLayout = 3;

/// On the playfield's top edge, or as near as keeps it whole where that is the edge of the screen.
Box placeCloseButton() {
    const Box& map = meta().pos.map;
    const double side = 2 * meta().tileSize;
    return {map.x + 0.375 * map.width, std::max(map.top(), meta().pos.screen.top() + side / 2), side, side};
}

} // namespace

void OptionBoard::addSheet() {
    sprites().addSheet({"option", "Res/Homes/option.png", {256, 72}, 1, {{"1", {1}}, {"2", {2}}, {"3", {3}}}});
}

OptionBoard::OptionBoard(UIManager& engine) : engine(engine), closeButton(placeCloseButton()) {
    const Box& map = meta().pos.map;
    for (int layout = 1; layout <= layoutCount; ++layout) {
        // The centres lie 0.3 of the map's height apart: layout 1 at map.y - 0.3 * height, layout
        // 2 at map.y, layout 3 at map.y + 0.3 * height.
        const Box box{map.x, map.y + (layout - 2) * 0.3 * map.height, 0.5 * map.width, 0.2 * map.height};
        const Sprite image = sprites().getSprite("option", {}, box.centre()).setSequence(std::to_string(layout));
        layoutBoxes.at(layout - 1) = box;
        layoutImages.at(layout - 1) = addImage(image.fitWidth(box.width));
    }
    addButton<Commons::PressButton>("close", closeButton);
}

bool OptionBoard::touchListener(const Touch& touch) {
    ModalBoard::touchListener(touch);
    if (isCompleted() && touch.phase == TouchPhase::began) {
        if (const int layout = lastBoxUnder(layoutBoxes, touch.point); layout != Commons::Selection::none) {
            selectLayout(layout);
        }
    }
    return true;
}

void OptionBoard::beforeBoard() {
    const double stored = user().getOption(optionName).value_or(firstTimeLayout);
    // A number outside 1 to 3 falls back to 3, since selectLayout uses layout - 1 as an index and
    // at() throws beyond the array. A fraction is cut, so 2.7 selects layout 2.
    selectLayout(stored >= 1 && stored <= layoutCount ? static_cast<int>(stored) : firstTimeLayout);
}

void OptionBoard::pressButton(int /*index*/) {
    sounds().sound("button1");
    setBoardVisible(false);
}

void OptionBoard::afterBoard() {
    engine.resume();
    analytics().design("option:option" + std::to_string(selectedIndex));
}

void OptionBoard::selectLayout(int layout) {
    for (const Sprite image : layoutImages) {
        image.setFill(grey(0.5));
    }
    layoutImages.at(layout - 1).setFill(white);
    selectedIndex = layout;
    // beforeBoard comes through here too, so opening the board with nothing stored already stores
    // the default.
    user().setOptions(optionName, layout);
}

} // namespace Homes
