/*
 * Asks for a rating when one is due and otherwise lets the screen go on at once. While the prompt
 * is open, a rectangle over the whole frame takes the touches, and a press counts only if it
 * begins and ends on the same row. Each of the three answers is recorded, removes the prompt and
 * sets the screen to "doing".
 */
#include "stages/Homes0/Rate.h"

#include "shell/Settings.h"
#include "stagekit/Commons/Look.h"
#include "stagekit/Services.h"

#include <array>

namespace Homes0 {

using namespace platform;
using namespace shell;
using stagekit::record;

namespace {

/// The prompt's measure: the largest at which its 18 units of height fit the screen with a margin.
constexpr double unit = 34;
constexpr double textSize = 0.8 * unit;

struct Row {
    Data::Rate::Choice choice;
    const char* label;
    double rise; ///< Of its middle above the prompt's bottom edge, in units.
    Color color;
};

// The rows are 3 units high with their middles 3 units apart, so they fill the lowest 9 of the 18
// units without a gap.
constexpr std::array rows{
    Row{Data::Rate::Choice::yes, "rateYes", 7.5, rgb(0x25855c)},
    Row{Data::Rate::Choice::no, "rateNo", 4.5, rgb(0x3a3358)},
    Row{Data::Rate::Choice::later, "rateLater", 1.5, rgb(0x3a3358)},
};

Box promptBox() {
    return {meta().pos.frame.x, meta().pos.frame.y, 11 * unit, 18 * unit};
}

Box boxOf(const Row& row) {
    const Box prompt = promptBox();
    // A box is placed by its middle and y grows downwards. For "later" the middle is 1.5 * 34 = 51
    // above the bottom edge and the height is 102, so the row ends exactly on that edge.
    return {prompt.x, prompt.bottom() - row.rise * unit, prompt.width, 3 * unit};
}

std::optional<Data::Rate::Choice> choiceAt(Point point) {
    for (const Row& row : rows) {
        if (Commons::isOn(boxOf(row), point)) {
            return row.choice;
        }
    }
    return std::nullopt;
}

void drawPrompt(Group layer) {
    const Box box = promptBox();
    Commons::newPlate(layer, box, unit);
    // Five stars, each 1.8 units wide and set 1.8 apart, span 9 of the prompt's 11 units, centred
    // by counting from -2 to 2.
    for (int place = -2; place <= 2; ++place) {
        const Point at{box.x + place * 1.8 * unit, box.top() + 2.2 * unit};
        sprites().getSprite("star", layer, at).setFrame(2).fitWidth(1.8 * unit);
    }
    newText(layer, script("rateScript"), {box.x, box.top() + 6 * unit}, {.size = textSize, .wrapWidth = 9.5 * unit});
    for (const Row& row : rows) {
        // The rows touch, so each face is drawn a little inside its own.
        const Box hit = boxOf(row);
        // The face is 2.4 units high and sits 0.2 above the row's middle, which leaves 0.1 unit
        // free above it and 0.5 below.
        const Box face{hit.x, hit.y - 0.2 * unit, hit.width - unit, hit.height - 0.6 * unit};
        Commons::newPlate(layer, face, 0.7 * unit).setFill(row.color);
        newText(layer, script(row.label), face.centre(), {.size = textSize});
    }
}

} // namespace

void Rate::checkRate() {
    const Data::Rate& rate = record().game().rate;
    // Both conditions must hold; a status other than "yet" skips the prompt whatever the count is.
    if (rate.status == "yet" && rate.count <= 0) {
        showPrompt();
    } else {
        engine.setStatus(Commons::Status::doing);
    }
}

void Rate::showPrompt() {
    // The prompt is built anew at each opening, so the row and the input flag of an earlier one
    // must not carry over.
    selected.reset();
    isCompleted = false;
    images = newGroup();
    newRect(images, meta().pos.frame).setFill(black.withAlpha(0.05)).onTouch(*this, [this](const Touch& touch) {
        return touchListener(touch);
    });
    drawPrompt(images);
    animate(images.setAlpha(0)).alphaTo(1).over(500ms).then(*this, [this] { isCompleted = true; });
}

bool Rate::touchListener(const Touch& touch) {
    if (touch.phase == TouchPhase::began && isCompleted) {
        selected = choiceAt(touch.point);
        // Closing input here keeps a second finger's start from replacing the row that the first
        // one chose.
        isCompleted = false;
    } else if (touch.phase == TouchPhase::ended && !isCompleted) {
        // Leaving the row makes the choice empty. A touch that starts and ends off the rows
        // compares empty with empty and is passed on as empty too.
        pressButton(choiceAt(touch.point) == selected ? selected : std::nullopt);
    } else if (touch.phase == TouchPhase::canceled) {
        // A canceled touch opens input again without the warning sound.
        selected.reset();
        isCompleted = true;
    }
    return true;
}

void Rate::pressButton(std::optional<Choice> choice) {
    // A miss leaves the prompt open and ready for another try.
    if (!choice) {
        sounds().sound("warning1");
        isCompleted = true;
        return;
    }
    sounds().sound("sceneButton1");
    // Only "yes" asks the system for its rating popup, but every answer goes into the record
    // below.
    if (choice == Choice::yes) {
        host().system.showRatePopup(
            {.iosAppId = settings().store.iosAppId, .androidPackageName = {}, .supportedAndroidStore = "google"});
    }
    record().setRate(*choice);
    images.remove();
    engine.setStatus(Commons::Status::doing);
}

} // namespace Homes0
