/*
 * Turns a tap on one of three rows into a choice, which waits in status while the board slides out
 * and reaches the battle in hideBoard().
 */
#include "arena/GameUIs/PauseBoard1.h"

#include "shell/Services.h"

namespace GameUIs {

PauseBoard1::PauseBoard1(Commons::Screen& battle) : Board(battle) {
    addTitle("pause");
    addRow("text", "pauseContinue");
    addRow("yes", "pauseYes");
    addRow("no", "pauseNo");
}

void PauseBoard1::checkStatus() {
    for (int index = 1; index <= rowCount(); ++index) {
        // Also puts back the normal look each time the board comes in.
        setButtonEnabled(index, true);
    }
}

void PauseBoard1::beganTouch(platform::Point point) {
    if (isCompleted) {
        // Beside the rows the index is noRow, which setSelectedButton() ignores.
        setSelectedButton(getPressedIndex(point), true);
    }
}

void PauseBoard1::endedTouch() {
    if (selectedid != noRow) {
        pressButton(selectedid);
    }
}

void PauseBoard1::canceledTouch() {
    setSelectedButton(selectedid, false);
}

void PauseBoard1::pressButton(int index) {
    constexpr int quitRow = 2;

    // Row 2 is "pauseYes". Rows 1 and 3 both resume the battle.
    status = index == quitRow ? Status::end : Status::resume;
    shell::sounds().sound(status == Status::end ? "cease1" : "sceneButton1");
    // This also lets go of the pressed row, by way of setVisible().
    setBoardVisible(false);
}

void PauseBoard1::hideBoard() {
    engine.setStatus(status == Status::end ? Commons::Status::endGame : Commons::Status::doing);
}

} // namespace GameUIs
