/*
 * Gives the arena's boards their layout, their slide and their handling of rows. Everything drawn
 * hangs in one group, so moving that group moves the board. Touches are split by phase into
 * virtual handlers, and isCompleted tells those whether input counts: it is off from the start of
 * a slide and comes on when the board has arrived or a held row is let go.
 */
#include "arena/GameUIs/Board.h"

#include "shell/Services.h"

namespace GameUIs {

using namespace platform;
using shell::meta;
using Look = Commons::RowButton::Look;

Board::Board(Commons::Screen& battle) : engine(battle), images(newGroup().hide()) {}

Board::~Board() {
    images.remove();
}

void Board::addTitle(const std::string& name) {
    const Box& map = meta().pos.map;
    newImage(images, "Res/GameUIs/" + name + ".png", {map.x, map.y - 0.35 * map.height}).fitWidth(0.75 * map.width);
}

void Board::addRow(std::string_view name, std::string labelKey) {
    constexpr int middleRow = 3;

    const Box& map = meta().pos.map;
    const int index = rowCount() + 1;
    // Row 3 lies at map.y, and row 1 lies 2 * 0.078 = 0.156 map widths above it. The boxes are
    // 0.12 high but only 0.078 apart, so neighbours overlap by 0.042.
    const Box box{map.x, map.y + 0.078 * map.width * (index - middleRow), 0.24 * map.width, 0.12 * map.width};
    buttons.push_back({{images, name, std::move(labelKey), box.centre(), box.width}, box});
}

void Board::startPlay() {
    setVisible(false);
}

void Board::setVisible(bool isShown) {
    cancel(images);
    images.setVisible(isShown);
    // Letting go of a held row turns isCompleted on, so the flag is cleared after this call and
    // not before it.
    setSelectedButton(selectedid, false);
    isCompleted = false;
}

void Board::setBoardVisible(bool isShown) {
    // Also needed before sliding out: it stops a slide still under way, lets go of the held row
    // and turns the input off.
    setVisible(true);
    if (isShown) {
        checkStatus();
    }
    for (const Row& row : buttons) {
        row.face.loadLang();
    }

    const double below = meta().ah;
    images.setY(isShown ? below : 0).toFront();
    animate(images).yTo(isShown ? 0 : below).over(500ms).then(*this, [this, isShown] {
        isCompleted = isShown;
        if (!isShown) {
            hideBoard();
        }
    });
}

bool Board::touchListener(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::began:
        beganTouch(touch.point);
        break;
    case TouchPhase::moved:
        movedTouch(touch.point);
        break;
    case TouchPhase::ended:
        endedTouch();
        break;
    case TouchPhase::canceled:
        canceledTouch();
        break;
    }
    return true;
}

void Board::movedTouch(Point point) {
    // With no row held, selectedid is noRow and the call below does nothing.
    if (getPressedIndex(point) != selectedid) {
        setSelectedButton(selectedid, false);
    }
}

void Board::setButtonEnabled(int index, bool isEnabled) {
    // Row 1 is buttons[0], and at() throws for an index outside the rows.
    Row& row = buttons.at(index - 1);
    row.isEnabled = isEnabled;
    row.face.setLook(isEnabled ? Look::normal : Look::disabled);
}

void Board::setButtonStatus(int index, bool isPressed) const {
    buttons.at(index - 1).face.setLook(isPressed ? Look::pressed : Look::normal);
}

void Board::setSelectedButton(int index, bool isHeld) {
    // For noRow nothing changes, isCompleted included, so a touch beside the rows leaves the input
    // on.
    if (index != noRow) {
        setButtonStatus(index, isHeld);
        selectedid = isHeld ? index : noRow;
        isCompleted = !isHeld;
    }
}

int Board::getPressedIndex(Point point) const {
    for (int index = rowCount(); index >= 1; --index) {
        const Row& row = buttons.at(index - 1);
        if (row.isEnabled && row.box.contains(point)) {
            return index;
        }
    }
    return noRow;
}

} // namespace GameUIs
