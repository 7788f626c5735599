/*
 * Supplies the hit test and the plate that the widgets share. A box's x and y are its centre, so
 * isOn measures half a side each way.
 */
#include "stagekit/Commons/Look.h"

#include "shell/Services.h"

namespace Commons {

using namespace platform;
using shell::meta;

bool isOn(const Box& box, Point point) {
    return std::abs(point.x - box.x) <= box.width / 2 && std::abs(point.y - box.y) <= box.height / 2;
}

Rect newPlate(Group layer, const Box& box, double cornerRadius) {
    return newRoundedRect(layer, box, cornerRadius).setFill(palette::night).setStroke(meta().uis.width, palette::stone);
}

} // namespace Commons
