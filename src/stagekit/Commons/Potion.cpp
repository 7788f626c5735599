/*
 * Shows a potion count or a countdown on one plate. startPlay decides whether the plate is seen
 * and starts checkPotion, which then calls itself again through a timer every second.
 */
#include "stagekit/Commons/Potion.h"

#include "stagekit/Commons/Look.h"
#include "stagekit/Services.h"

#include <fmt/format.h>

namespace Commons {

using namespace platform;
using namespace shell;
using stagekit::record;

namespace {

constexpr const char* tag = "checkPotion";

} // namespace

Potion::Potion() : images(newGroup().hide()) {
    const Box& box = meta().uis.potion;
    newPlate(images, box, box.height / 2).setStroke(meta().uis.width / 2, palette::stone);

    // The flask is taller than the plate, and stands on its left end.
    const Point flask{box.left() + 0.4 * box.height, box.y - 0.25 * box.height};
    sprites().getSprite("button", images, flask).setSequence(key).fitWidth(2.1 * box.height);

    const Point middle{box.x + 0.42 * box.height, box.y};
    const TextStyle style{.size = 0.8 * box.height};
    counter = newText(images, {}, middle, style);
    time = newText(images, {}, middle, style).setFill(palette::orange);
}

void Potion::startPlay(Region region) {
    // Ends the chain of timers from the last start; otherwise each start would add another one.
    cancel(tag);
    images.setVisible(region != Region::game).toFront();
    if (images.isVisible()) {
        checkPotion();
    }
}

// Both texts have the same place, so just one may be visible. With 3 potions it reads "X 3"; with
// none and 125 seconds left it reads "02:05".
void Potion::checkPotion() {
    const int count = record().getTimerEnabledCount();
    counter.setVisible(count > 0);
    time.setVisible(count <= 0);
    if (count > 0) {
        counter.setText(fmt::format("X {}", count));
    } else {
        const auto seconds = record().getTimerLeftTime().count();
        time.setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
    timer(1s).tagged(tag).then(*this, [this] { checkPotion(); });
}

} // namespace Commons
