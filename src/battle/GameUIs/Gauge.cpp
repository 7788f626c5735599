/*
 * Builds the HUD's framed boxes; text sizes and insets are fractions of the box's height, so they
 * scale with it.
 */
#include "battle/GameUIs/Gauge.h"

#include "shell/Services.h"

namespace GameUIs {

using namespace platform;

Rect newFrame(Group layer, const Box& box, double opacity, Color stroke) {
    const double line = shell::meta().uis.width;
    return newRoundedRect(layer, box, 2 * line).setFill(rgb(0x14111f, opacity)).setStroke(line, stroke);
}

Gauge::Gauge(const Box& box, std::string caption) : images(newGroup().hide()) {
    // A box 100 high gets insets of 14 and 8. The caption hangs from the upper left point by its
    // own upper left corner, and the value ends at the lower right.
    const Point inset{0.14 * box.height, 0.08 * box.height};
    const Point topLeft = Point{box.left(), box.top()} + inset;
    const Point bottomRight = Point{box.right(), box.bottom()} - inset;

    newFrame(images, box, 0.75, rgb(0x9c98b5));
    newEmbossedText(images, std::move(caption), topLeft, {.size = 0.25 * box.height}).setAnchor(0, 0);
    value = newText(images, "0", bottomRight, {.size = 0.6 * box.height}).setAnchor(1, 1);
}

} // namespace GameUIs
