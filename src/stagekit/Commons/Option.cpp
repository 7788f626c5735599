/*
 * Runs a menu of four sprites that start in one place and slide apart into rows. startPlay and
 * setFold both shut the input, and openInputAfter opens it when their turn has run; pressButton
 * refuses until then. The animations share one tag, so endPlay can stop them together.
 */
#include "stagekit/Commons/Option.h"

#include "shell/Services.h"
#include "stagekit/Commons/Look.h"

namespace Commons {

using namespace platform;
using namespace shell;

namespace {

constexpr const char* tag = "rotateOption";
constexpr Millis turnTime = 500ms;

constexpr std::array names{"option", "sound", "controller", "lang"};
/// What the second and third entries switch; the last steps through the languages.
constexpr std::array switches{Data::Option::sound, Data::Option::controller};
constexpr int langEntry = Option::optionCount;

// Entry 2 gives switches[0] and entry 3 gives switches[1]. Entries 1 and 4 have no switch, and
// at() throws for them.
Data::Option optionOf(int index) {
    return switches.at(index - 2);
}

} // namespace

Option::Option() {
    const Box& box = meta().uis.option;
    std::ranges::transform(names, entries.begin(), [&box](const char* name) {
        return sprites().getSprite("button", {}, box.centre()).setSequence(name).fitWidth(1.25 * box.width).hide();
    });
}

void Option::startPlay(Region where) {
    endPlay();
    region = where;
    isFold = false;
    for (const Sprite image : entries) {
        image.setY(meta().uis.option.y);
    }
    loadFrames();
    entry(1).setSequence(region == Region::game ? "pause" : "option").setRotation(0).show();
    openInputAfter(timer(turnTime));
}

void Option::endPlay() {
    cancel(tag);
    isCompleted = false;
    for (const Sprite image : entries) {
        image.hide();
    }
}

// The touch area is a square that follows the sprite, not its drawn width. Counting down lets the
// later entry win where two squares overlap during a slide.
int Option::getButtonIndex(Point point) const {
    const double side = meta().uis.option.height;
    for (int index = optionCount; index >= 1; --index) {
        if (entry(index).isVisible() && isOn({entry(index).x(), entry(index).y(), side, side}, point)) {
            return index;
        }
    }
    return -1;
}

bool Option::pressButton(int index) {
    if (!isCompleted) {
        return false;
    }
    // In the battle none of these branches applies, so a press only sounds and returns true.
    if (region != Region::game && index == 1) {
        setFold(!isFold);
    } else if (region != Region::game && index == langEntry) {
        profile().changeLang();
        loadFrames();
    } else if (region != Region::game) {
        profile().changeOption(optionOf(index));
        loadFrames();
    }
    sounds().sound("sceneButton1");
    return true;
}

void Option::setFold(bool isOpen) {
    constexpr Millis timePerRow = 100ms;

    isFold = isOpen;
    // The last row needs 100 ms + 3 * 100 ms = 400 ms, so the rows are at rest when the 500 ms
    // turn opens the input.
    isCompleted = false;
    const Box& box = meta().uis.option;
    for (int rows = 1; rows < optionCount; ++rows) {
        const Sprite image = entry(rows + 1).show();
        const Animation slide = animate(image).after(100ms).over(rows * timePerRow).tagged(tag);
        if (isOpen) {
            image.toFront();
            slide.yTo(box.y + rows * box.height);
        } else {
            slide.yTo(box.y).thenHide();
        }
    }
    openInputAfter(animate(entry(1)).rotateTo(isOpen ? 360 : -360).over(turnTime));
}

void Option::loadFrames() const {
    for (int index = 2; index < langEntry; ++index) {
        entry(index).setFrame(profile().getOption(optionOf(index)) ? 1 : 2);
    }
    entry(langEntry).setFrame(profile().options().lang);
}

void Option::openInputAfter(Animation wait) {
    // Under the tag, a pending opening is dropped by endPlay and cannot make a closed menu answer.
    wait.tagged(tag).then(*this, [this] { isCompleted = true; });
}

} // namespace Commons
