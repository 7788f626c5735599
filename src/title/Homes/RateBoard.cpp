/*
 * Builds a panel of five rows, slides it in and waits for a tap on one of the three answers. The
 * tap starts the slide out, and handleAnswer runs only when that has ended: it stores the rating
 * status, opens the rating popup for a yes, and resumes the title. isCompleted is true only while
 * the panel stands still, so touches during a slide are taken without effect.
 */
#include "title/Homes/RateBoard.h"

#include "shell/Services.h"
#include "shell/Settings.h"
#include "title/Homes/Hit.h"
#include "title/Homes/UIManager.h"

namespace Homes {

using namespace platform;
using namespace shell;

namespace {

constexpr Color outlineColor = rgb(0x999999);
constexpr Color rowColor = rgb(0xe4e4e4);
constexpr Color titleColor = rgb(0x303030);
constexpr Color messageColor = rgb(0x4a4a4a);
constexpr Color answerColor = rgb(0x498df3);
constexpr Color laterColor = rgb(0x2a73f6);

/// The height of the title row and of each answer. The panel is 5 of these wide and 7 high.
double rowHeight() {
    return 2.5 * meta().tileSize;
}

void clickOnLeaving(int /*row*/, bool isSelected) {
    if (!isSelected) {
        sounds().sound("button1");
    }
}

} // namespace

RateBoard::RateBoard(UIManager& engine) : engine(engine), panel(newGroup()), selection(clickOnLeaving) {
    initImages();
    setBoardVisible(true);
}

void RateBoard::initImages() {
    const double height = rowHeight();
    // The rows add up to 1 + 3 + 1 + 1 + 1 = 7 heights, so a start 3.5 heights above the map's
    // centre puts the middle of the panel on it.
    const Box title = addRow("title", meta().pos.map.y - 3.5 * height, height, titleColor);
    const Box content = addRow("content", title.bottom(), 3 * height, messageColor);
    const Box yesRow = addRow("yes", content.bottom(), height, answerColor);
    const Box noRow = addRow("no", yesRow.bottom(), height, answerColor);
    // The order has to match Answer: lastBoxUnder counts from 1, so the first row reads as yes,
    // the second as no and the third as later.
    answerRows = {yesRow, noRow, addRow("later", noRow.bottom(), height, laterColor)};
}

Box RateBoard::addRow(const std::string& name, double top, double height, Color textColor) const {
    const Box row{meta().pos.map.x, top + height / 2, 5 * rowHeight(), height};
    newRect(panel, row).setFill(rowColor).setStroke(0.1 * rowHeight(), outlineColor);
    const TextStyle style{.size = 1.125 * meta().unitSize, .wrapWidth = 0.85 * row.width};
    newText(panel, script("review" + name), row.centre(), style).setFill(textColor);
    return row;
}

void RateBoard::setBoardVisible(bool isShown) {
    const double above = -meta().ah;
    // Cleared before the slide begins, so that a further tap cannot replace target before
    // handleAnswer reads it.
    isCompleted = false;
    animate(panel.setY(isShown ? above : 0)).yTo(isShown ? 0 : above).over(300ms).then(*this, [this, isShown] {
        isCompleted = isShown;
        if (!isShown) {
            handleAnswer();
        }
    });
}

bool RateBoard::touchListener(const Touch& touch) {
    if (isCompleted) {
        target = selection.follow(touch.phase, lastBoxUnder(answerRows, touch.point));
        if (target != Commons::Selection::none) {
            sounds().sound("button1");
            setBoardVisible(false);
        }
    }
    return true;
}

void RateBoard::handleAnswer() const {
    // The word says whether to ask again, so a player who went off to rate counts as "no" too.
    user().setRateStatus(target == later ? "yet" : "no");
    if (target == yes) {
        host().system.showRatePopup(settings().gorsedale);
    }
    engine.resume();
}

} // namespace Homes
