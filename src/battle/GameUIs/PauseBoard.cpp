/*
 * Removes the pause board at once, or stores an answer that afterBoard hands on when it has
 * closed.
 */
#include "battle/GameUIs/PauseBoard.h"

namespace GameUIs {

void PauseBoard::takeDown() {
    if (isVisible()) {
        setVisible(false);
        setCoverVisible(false);
    }
}

void PauseBoard::pressButton(int index) {
    target = index == no ? Games::Status::change : Games::Status::resume;
    setBoardVisible(false);
}

} // namespace GameUIs
