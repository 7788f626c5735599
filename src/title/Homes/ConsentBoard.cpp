/*
 * Stores "consent" or "not" by the button pressed, closes, and then resumes the title.
 */
#include "title/Homes/ConsentBoard.h"

#include "title/Homes/UIManager.h"

namespace Homes {

void ConsentBoard::pressButton(int index) {
    UIManager::saveConsentStatus(index == yes ? "consent" : "not");
    setBoardVisible(false);
}

void ConsentBoard::afterBoard() {
    engine.resume();
}

} // namespace Homes
