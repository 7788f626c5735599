/*
 * Runs the title screen by its status. "ready" hands over to the rate prompt, which answers with
 * "doing", at once or after the player's choice; "doing" shows the blinking line and brings in the
 * two buttons. The blinking and the delayed tutorial check share one tag, so hiding the images
 * stops both.
 */
#include "stages/Homes0/HomeManager.h"

#include "stagekit/Services.h"
#include "stagekit/Widgets.h"

namespace Homes0 {

using namespace platform;
using namespace shell;
using namespace stagekit;
using Commons::Region;
using Commons::Status;

namespace {

constexpr const char* tag = "touchToStart";

Image newHat(Group group) {
    const Box frame = meta().pos.frame;
    const double width = frame.width * meta().pos.scale;
    const Point place{frame.x - 0.25 * width, frame.y + 0.15 * frame.height};
    return newImage(group, "Res/Items/poster.png", place).fitWidth(0.2 * width);
}

Text newPrompt(Group group) {
    const Box frame = meta().pos.frame;
    const double size = meta().mode == Data::MetaManager::Mode::phone ? 0.06 * meta().aw : 0.05 * meta().sh;
    return newEmbossedText(group, "TOUCH TO START", {frame.x, frame.y + 0.3 * meta().sh}, {.size = size});
}

} // namespace

// Members are made in their declared order, so the background enters the group before the title
// pieces, the hat and the prompt text.
HomeManager::HomeManager(Group group)
    : controlManager(*this, group), uiManager(group), rate(*this), hat(newHat(group)), touch(newPrompt(group)) {}

void HomeManager::startPlay() {
    setStatus(Status::none);
    hideImages();
    hat.show();
    controlManager.startPlay();
    uiManager.startPlay();
    // The counter comes to the front as it starts, and the guide and the potion board must stay in front of it.
    potionCounter().startPlay(Region::home);
    guide().startPlay(Region::home, *this);
    potionBoard().startPlay(*this);
}

void HomeManager::readyPlay() {
    uiManager.readyPlay();
    // The tutorial check is left to a timer instead of running inside readyPlay. It carries the
    // prompt's tag, so leaving the screen first cancels it.
    timer(0ms).tagged(tag).then(*this, [] { guide().checkTutorial(); });
}

void HomeManager::hidePlay() {
    potionBoard().endPlay();
    controlManager.hidePlay();
    uiManager.hidePlay();
    hideImages();
}

void HomeManager::endPlay() {
    controlManager.endPlay();
}

void HomeManager::setStatus(Status next) {
    // Stored before anything else, because checkRate may call straight back with "doing", and that
    // value must be the one that stays.
    status = next;
    if (next == Status::ready) {
        rate.checkRate();
    } else if (next == Status::doing) {
        sounds().sound("touch1");
        // "doing" can be set more than once in a visit. Cancelling first keeps two blinks from
        // running together, and alpha goes back to 1 because a stopped blink may have left it
        // lower.
        cancel(tag);
        animate(touch.setAlpha(1).show()).blink(2000ms).tagged(tag);
        readyChangeScene();
    }
}

void HomeManager::hideImages() const {
    cancel(tag);
    hat.hide();
    touch.hide();
}

} // namespace Homes0
