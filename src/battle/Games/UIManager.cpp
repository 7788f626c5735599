#include "battle/Games/UIManager.h"

#include "battle/Games/GameManager.h"
#include "shell/Services.h"

namespace Games {

using namespace platform;
using shell::meta;

UIManager::UIManager(GameManager& engine)
    : engine(engine), bars(initBars()), intro(initIntro()), timer([&engine] { engine.setStatus(Status::result); }),
      score([&engine] { engine.setStatus(Status::result); }),
      pauseBoard([this](Status answer) { answerPause(answer); }) {}

/// Black bars cover the margins that the ring of tiles does not reach, or that lie outside the safe area.
Group UIManager::initBars() const {
    const Box ring = engine.mapManager().pos.tile.boxAround(meta().centre());
    const Box& whole = meta().pos.frame;
    const Group all = newGroup().hide();

    const double shownWidth = ring.width < whole.width ? ring.width : meta().sw;
    if (const double width = (whole.width - shownWidth) / 2; width > 0) {
        newRect(all, {whole.left() + width / 2, whole.y, width, whole.height}).setFill(black);
        newRect(all, {whole.right() - width / 2, whole.y, width, whole.height}).setFill(black);
    }
    if (const double height = (whole.height - ring.height) / 2; height > 0) {
        newRect(all, {whole.x, whole.top() + height / 2, whole.width, height}).setFill(black);
        newRect(all, {whole.x, whole.bottom() - height / 2, whole.width, height}).setFill(black);
    }
    return all;
}

Sprite UIManager::initIntro() {
    const Sprite banner = shell::sprites().getSprite("title", {}, meta().centre());
    return banner.setSequence("intro" + shell::profile().getCurLang()).fitHeight(12 * meta().tileSize).hide();
}

void UIManager::startPlay(Millis time, int mobCount) {
    timer.startPlay(time);
    score.startPlay(mobCount);
    resultBoard.startPlay();
    bars.show();
    pauseBoard.startPlay();
}

void UIManager::endPlay() const {
    bars.hide();
}

void UIManager::setStatus(Status status) {
    switch (status) {
    case Status::ready:
        showIntro();
        break;
    case Status::pause:
        pauseBoard.setBoardVisible(true);
        break;
    case Status::showResult:
        resultBoard.clearSelf();
        break;
    case Status::result:
    case Status::change:
        hidePlayParts();
        break;
    default:
        break;
    }
}

void UIManager::showIntro() const {
    intro.setX(meta().x0 + meta().aw).show();
    animate(intro).xTo(meta().x0 - meta().aw).over(2000ms).eased(ease::outIn<ease::expo>).thenHide();
}

/// The keys can end a battle with the banner still sliding, or with the pause board still up.
void UIManager::hidePlayParts() {
    timer.endPlay();
    score.endPlay();
    cancel(intro.hide());
    pauseBoard.takeDown();
}

/// The answer comes when the board has gone, and by then a key may have ended the pause.
void UIManager::answerPause(Status answer) {
    if (engine.getStatus() == Status::pause) {
        engine.setStatus(answer);
    }
}

} // namespace Games
