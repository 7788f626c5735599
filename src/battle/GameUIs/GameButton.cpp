/*
 * Takes one item button from ready to doing and back: a tap spends one from the player's stock and
 * starts the use, and the stopwatch fed by update ends it. Both changes go through setStatus,
 * which restarts the stopwatch, tells the callback and then redraws. Taps arrive only while the
 * base sprite has its handler, which setButtonVisible attaches a second after the button is shown.
 */
#include "battle/GameUIs/GameButton.h"

#include "shell/Services.h"

namespace GameUIs {

using namespace platform;
using namespace shell;
using Games::ItemStatus;

namespace {

/// The arena shows through the buttons.
constexpr double opacity = 0.5;

} // namespace

GameButton::GameButton(Games::Item item, const Data::LayoutBox& box, std::function<void(ItemStatus)> onStatus)
    : Button("item" + std::to_string(static_cast<int>(item))), index(static_cast<int>(item)), box(box),
      onStatus(std::move(onStatus)), use{properties().getProperty(index, &Data::ItemRow::timegap)} {
    // Its own tag, apart from the kit's button of the same name.
    tag = "gameButton" + std::to_string(index);
    // In box widths from the centre: -0.45 puts the picture up and to the left, 0.1875 puts the
    // count down and to the right.
    const auto alongDiagonal = [&](double widths) { return box.centre() + Point{widths, widths} * box.width; };
    base = sprites().getSprite("dpad", {}, box.centre()).setSequence("base").fitWidth(3 * box.width);
    image = sprites().getUnit(name(), {}, alongDiagonal(-0.45), 0.75 * box.width);
    count = newText({}, "0", alongDiagonal(0.1875), {.size = 0.75 * box.width}).setFill(black);
    images = {base, image, count};
    for (const Object each : images) {
        each.setAlpha(opacity).hide();
    }
}

void GameButton::setButtonVisible(bool isShown) {
    completed = false;
    // Drops the timer of an earlier call; otherwise a button hidden within its first second would
    // still start to take taps.
    cancel(tag);
    cancel(image);
    base.clearTap();
    setVisible(isShown);
    toFront();
    if (isShown) {
        timer(1000ms).tagged(tag).then(*this, [this] {
            completed = true;
            base.onTap(*this, [this] { tap(); });
            updateImages();
        });
    }
}

void GameButton::tap() {
    // Refusing a tap during a use keeps a double tap from spending two items on one effect.
    if (stock() <= 0 || status != ItemStatus::ready) {
        sounds().sound("error1");
        return;
    }
    user().addGame(Data::GameRecord::item(index), -1);
    setStatus(ItemStatus::doing);
    sounds().sound("button3");
}

void GameButton::update(Millis dt) {
    if (status == ItemStatus::doing && use.lap(dt)) {
        setStatus(ItemStatus::ready);
    }
}

void GameButton::setStatus(ItemStatus next) {
    status = next;
    use.restart();
    onStatus(status);
    updateImages();
}

void GameButton::updateImages() {
    // A blink can be cut off at any opacity, so the resting one is set again before a new blink
    // may start.
    cancel(image.setAlpha(opacity));
    if (status == ItemStatus::doing) {
        animate(image).blink(1000ms);
    }
    count.setNumber(stock());
}

int GameButton::stock() const {
    return user().games().*Data::GameRecord::item(index);
}

} // namespace GameUIs
