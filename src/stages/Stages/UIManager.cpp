/*
 * Drives the widgets around the strip and keeps a faint ring pulsing between startPlay and
 * endPlay. effectBase1 starts itself again after each pulse, and both of its animations carry one
 * tag, by which endPlay cancels them. levelUp refreshes the star bar and the level badge, then
 * schedules the stars and their ticks on timers.
 */
#include "stages/Stages/UIManager.h"

#include "stagekit/Services.h"
#include "stagekit/Widgets.h"
#include "stages/Stages/Star.h"

namespace Stages {

using namespace platform;
using namespace shell;
using namespace stagekit;

namespace {

constexpr const char* pulseTag = "stageBase1";
constexpr int starCount = 200;

double unitSize() {
    return meta().stages.value().unit.size;
}

} // namespace

UIManager::UIManager(Group baseGroup)
    : base1(newImage(baseGroup, "Res/UIs/base1.png", {meta().x0, meta().y0 - unitSize()})
                .fitWidth(5 * unitSize())
                .setAlpha(0.1)),
      restScale(base1.xScale()) {}

void UIManager::startPlay() {
    coinCounter().startPlay(Commons::Region::stage);
    starBar().startPlay(Commons::Region::stage);
    levelBadge().startPlay(Commons::Region::stage);
    board.startPlay();
    effectBase1();
}

void UIManager::endPlay() const {
    cancel(pulseTag);
    board.setVisible(false);
}

void UIManager::levelUp() const {
    starBar().refresh();
    levelBadge().refresh();
    showStarEffect();
}

void UIManager::effectBase1() const {
    constexpr Millis jump = 10ms;
    animate(base1).scaleTo(1.5 * restScale).over(jump).tagged(pulseTag);
    animate(base1).after(jump).scaleTo(restScale).over(2000ms).tagged(pulseTag).then(*this, [this] { effectBase1(); });
}

void UIManager::showStarEffect() const {
    for (int made = 0; made < starCount; ++made) {
        const Star star(base1.position(), unitSize());
        timer(star.delay()).then(*this, [star] { star.startEffect(); });
    }
    for (int tick = 6; tick <= 16; ++tick) {
        // Tick 16 sounds at 2700 - 4096 / 2 = 652 ms and tick 6 at 2700 - 216 / 2 = 2592 ms. The
        // cubes lie closer together for small ticks, so the sounds crowd towards the end.
        timer(2700ms - Millis(tick * tick * tick) / 2).then([] { sounds().sound("levelUp1"); });
    }
}

} // namespace Stages
