/*
 * Draws a modal card in the overlay layer, with its texts in the device's language. Opening closes
 * the old card and builds one group that holds the dimmed screen, the panel and the texts.
 * Changing the body or running a bar works on that group, so both belong after an opening.
 */
#include "backend/Card.h"

namespace backend {

using namespace platform;

namespace {

constexpr Box panel{contentSize / 2, contentSize / 2, 560, 280};
constexpr double innerWidth = panel.width - 80;

const char* inDeviceLanguage(Card::Words words) {
    // A prefix test, so that "ko_KR" counts as well as "ko".
    return host().system.language().starts_with("ko") ? words.korean : words.english;
}

} // namespace

void Card::open(Words title, Words body, std::function<void()> onTap) {
    close();
    layer = newGroup(overlayLayer());
    newRect(layer, host().screen.box())
        .setFill(black.withAlpha(0.85))
        .onTouch(*this, [](const Touch&) { return true; })
        .onTap(*this, std::move(onTap));
    newRoundedRect(layer, panel, 20).setFill(rgb(0x262140)).setStroke(4, rgb(0x9c98b5));
    newText(layer, inDeviceLanguage(title), {panel.x, panel.top() + 56}, {.size = 36}).setFill(rgb(0xffd23f));
    bodyText = newText(layer, inDeviceLanguage(body), {panel.x, panel.y + 12}, {.size = 24, .wrapWidth = innerWidth});
}

void Card::setBody(Words body) const {
    bodyText.setText(inDeviceLanguage(body));
}

void Card::runBar(Millis time, std::function<void()> onFull) const {
    constexpr Box track{panel.x, panel.y + 100, innerWidth, 12};
    newRoundedRect(layer, track, track.height / 2).setFill(rgb(0x14111f));
    // Anchored at its left end, so that it grows rightwards from nothing to the track's 560 - 80 =
    // 480.
    const Rect bar = newRoundedRect(layer, {track.left(), track.y, 0, track.height}, track.height / 2)
                         .setAnchor(0, 0.5)
                         .setFill(rgb(0xffd23f));
    animate(bar).to(Property::width, track.width).over(time).then(*this, std::move(onFull));
}

} // namespace backend
