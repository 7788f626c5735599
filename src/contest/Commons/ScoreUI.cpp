#include "contest/Commons/ScoreUI.h"

#include "shell/Commons/Palette.h"
#include "shell/Services.h"

namespace Commons {

using namespace platform;

ScoreUI::ScoreUI(const Data::LayoutBox& box, std::string_view icon)
    : count([this, room = box.width - 1.5 * box.height](int shown) { fitText(text.setNumber(shown), room); },
            [this] { sound(); }) {
    const Point inset{box.width / 2 - box.height / 2, 0};
    addImage(newFrame(box, shell::meta().uis.width, palette::ground, palette::stoneShade));
    addImage(shell::sprites().getUnit(icon, {}, box.centre() - inset, 0.7 * box.height));
    text = addImage(newEmbossedText({}, "0", box.centre() + inset, {.size = 0.6 * box.height}).setAnchor(1, 0.5));
}

} // namespace Commons
