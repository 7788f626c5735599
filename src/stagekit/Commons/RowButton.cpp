#include "stagekit/Commons/RowButton.h"

#include "shell/Services.h"

namespace Commons {

using namespace platform;

RowButton::RowButton(Group layer, std::string_view sequence, std::string labelKey, Point at, double width)
    : labelKey(std::move(labelKey)),
      image(shell::sprites().getSprite("button3", layer, at).setSequence(sequence).fitWidth(width)),
      label(newEmbossedText(layer, {}, at, {.size = 0.14 * width})) {
    // The face has its mark at the left end.
    label.setX(at.x + 0.085 * width);
    setLook(Look::normal);
}

void RowButton::loadLang() const {
    label.setText(shell::script(labelKey));
}

void RowButton::setLook(Look look) const {
    constexpr double travel = 0.012;

    const double width = image.width() * image.xScale();
    image.setFrame(static_cast<int>(look));
    label.setY(image.y() + width * ((look == Look::pressed ? travel : -travel) - faceRise));
}

} // namespace Commons
