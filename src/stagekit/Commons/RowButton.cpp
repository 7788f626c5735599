#include "stagekit/Commons/RowButton.h"

#include "hub/Commons/Panel.h"
#include "shell/Services.h"

namespace Commons {

using namespace platform;

RowButton::RowButton(Group layer, std::string_view sequence, std::string labelKey, Point at, double width)
    : labelKey(std::move(labelKey)), width(width),
      image(shell::sprites().getSprite("button3", layer, at).setSequence(sequence).fitWidth(width)),
      label(newEmbossedText(layer, {}, at, {.size = 0.14 * width})) {
    // The face has its mark at the left end.
    label.setX(at.x + 0.085 * width);
    setLook(Look::normal);
}

void RowButton::loadLang() const {
    // Between the mark and the right end, with a little air on both sides.
    constexpr double room = 0.56;
    fitText(label.setText(shell::script(labelKey)), room * width);
}

void RowButton::setLook(Look look) const {
    constexpr double travel = 0.012;

    image.setFrame(static_cast<int>(look));
    label.setY(image.y() + width * ((look == Look::pressed ? travel : -travel) - faceRise));
}

} // namespace Commons
