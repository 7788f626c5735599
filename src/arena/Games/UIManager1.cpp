/*
 * Shows and hides the counter, the boards and the start prompt as the battle's status changes, and
 * passes touches to the board that is up. startPlay readies the parts, setStatus drives them from
 * then on, and hidePlay puts away whatever the last status left showing.
 */
#include "arena/Games/UIManager1.h"

#include "stagekit/Services.h"
#include "stagekit/Widgets.h"

namespace Games {

using namespace platform;
using Commons::Status;
using shell::meta;

UIManager1::UIManager1(Commons::Screen& engine, Group unitGroup, std::function<GameUIs::Counter::Score()> getScore)
    : engine(engine), counter(std::move(getScore)), pauseBoard(engine), resultBoard(engine, unitGroup),
      prompt(newEmbossedText({}, {}, {meta().x0, meta().y0 - 2.5 * meta().unitSize}, {.size = 1.5 * meta().unitSize})) {
    prompt.hide();
}

void UIManager1::startPlay() {
    counter.startPlay();
    pauseBoard.startPlay();
    resultBoard.startPlay();
    stagekit::startBattleWidgets(engine);
}

void UIManager1::hidePlay() {
    counter.setVisible(false);
    pauseBoard.setVisible(false);
    resultBoard.setVisible(false);
    setPromptVisible(false);
    stagekit::endBattleWidgets();
}

void UIManager1::setStatus(Status status) {
    setPromptVisible(status == Status::test);
    // The counter lies in the middle of the screen, where the boards and the tutorials come up.
    counter.setVisible(status == Status::ready || status == Status::doing);

    if (status == Status::pause) {
        pauseBoard.setBoardVisible(true);
    } else if (status == Status::result) {
        stagekit::showResultWidgets();
        resultBoard.setBoardVisible(true);
    } else if (status == Status::coin) {
        // The board is already up since "result", so it only moves on to its next status.
        resultBoard.setStatus(GameUIs::ResultBoard0::Status::coin);
    }
}

void UIManager1::touchListener(const Touch& touch) {
    // The status picks the board; a touch in any other status is dropped.
    if (engine.getStatus() == Status::pause) {
        pauseBoard.touchListener(touch);
    } else if (engine.getStatus() == Status::coin) {
        resultBoard.touchListener(touch);
    }
}

void UIManager1::setPromptVisible(bool isShown) const {
    // Stops the swing before anything else, so that showing the prompt again does not put a second
    // one on it. The alpha goes back to 1 because a stopped swing can leave it partly faded.
    cancel(prompt);
    prompt.setVisible(isShown);
    if (isShown) {
        animate(prompt.setText(shell::script("tapToStart")).setAlpha(1)).alphaTo(0.4).swing(1200ms);
    }
}

} // namespace Games
