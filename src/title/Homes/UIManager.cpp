/*
 * Shows the title and its invitation, and opens the board that belongs to a status. HomeManager
 * calls setStatus here, touchListener picks the board by the engine's current status, and a
 * finished board calls resume. That sets the engine to doing, which comes back through setStatus
 * and starts the invitation again. A consent answer, whether from the tracking prompt or the
 * board, is stored by saveConsentStatus, which then starts the ads.
 */
#include "title/Homes/UIManager.h"

#include "shell/Data/AdsManager.h"
#include "shell/Services.h"
#include "title/Homes/HomeManager.h"

namespace Homes {

using namespace platform;
using namespace shell;

UIManager::UIManager(HomeManager& engine) : engine(engine) {
    const double tile = meta().tileSize;
    title = sprites().getSprite("title", {}, meta().centre() - Point{0, 2 * tile});
    title.setSequence(user().getCurLang()).fitHeight(12 * tile);
    const Point belowTitle = meta().centre() + Point{0, 0.3 * meta().ah};
    touchText = newEmbossedText({}, "TOUCH TO START", belowTitle, {.size = 2 * meta().unitSize}).hide();
}

void UIManager::toFront() const {
    title.toFront();
    touchText.toFront();
}

void UIManager::startPlay() {
    setTitleVisible(true);
}

void UIManager::hidePlay() {
    // Footstep puts the same tag on its timers and fades, so this cancels them as well.
    cancel(tag);
    setTouchVisible(false);
    setTitleVisible(false);
}

void UIManager::setStatus(Status status) {
    if (status == Status::doing) {
        setTouchVisible(true);
    } else if (status == Status::consent) {
        setConsentStatus();
    } else if (status == Status::rate) {
        showRateBoard();
    } else if (status == Status::option) {
        showOptionBoard();
    }
}

void UIManager::touchListener(const Touch& touch) {
    const Status status = engine.status();
    // The status alone is not enough: on iOS it is consent while the tracking prompt is open, and
    // consentBoard may still be empty then.
    if (status == Status::consent && consentBoard) {
        consentBoard->touchListener(touch);
    } else if (status == Status::rate && rateBoard) {
        rateBoard->touchListener(touch);
    } else if (status == Status::option && optionBoard) {
        optionBoard->touchListener(touch);
    }
}

void UIManager::resume() {
    engine.setStatus(Status::doing);
}

void UIManager::setConsentStatus() {
    if (host().system.platformName() == "ios") {
        showAttBoard();
    } else {
        showConsentBoard();
    }
}

void UIManager::showConsentBoard() {
    consentBoard.emplace(*this).setBoardVisible(true);
}

void UIManager::showAttBoard() {
    attBoard.emplace(*this);
}

void UIManager::showRateBoard() {
    if (rateBoard) {
        // Has to come before emplace, which destroys the old board and with it the handle needed
        // to remove its panel.
        rateBoard->clearSelf();
    }
    rateBoard.emplace(*this);
}

void UIManager::showOptionBoard() {
    // Made once and kept, unlike the rate board, which is built anew for each showing.
    if (!optionBoard) {
        optionBoard.emplace(*this);
    }
    optionBoard->setBoardVisible(true);
}

void UIManager::setAttStatus(std::string_view answer) {
    // With "restricted" the device refuses on the player's behalf.
    const bool isRefused = answer == "denied" || answer == "restricted" || answer == "notDetermined";
    // Three of the words are stored as "denied". Neither that nor "authorized" is an answer of the
    // consent board, so ConsentButton0 stays hidden after them. Any other word opens the consent
    // board instead.
    if (isRefused || answer == "authorized") {
        saveConsentStatus(isRefused ? "denied" : "authorized");
        resume();
    } else {
        showConsentBoard();
    }
}

void UIManager::saveConsentStatus(const std::string& value) {
    user().setOptions(&Data::Options::consent, value);
    ads().loadData();
    ads().initAds();
}

void UIManager::setTouchVisible(bool isShown) {
    // Ends a blink that is still running, so that showing the text twice does not leave two on it.
    cancel(touchText);
    if (isShown) {
        animate(touchText.setAlpha(1)).after(1500ms).blink(2000ms).tagged(tag).onStart(*this, [this] {
            touchText.show();
        });
    } else {
        touchText.hide();
    }
}

void UIManager::setTitleVisible(bool isShown) {
    title.setVisible(isShown);
}

} // namespace Homes
