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

void showNotice(const std::string& line) {
    const double size = 1.25 * meta().unitSize;
    const Group notice = newGroup().setPosition(meta().centre());
    const Text text = newText(notice, line, {}, {.size = size});
    newPlate(notice, {0, 0, text.width() + 2 * size, 2 * size}, size).toBack();
    animate(notice).alphaTo(0).over(1500ms).eased(ease::in<ease::quint>).thenRemove();
}

} // namespace Commons
