/*
 * Looks each shared widget up in the registry at every call, and switches the widgets as a group
 * when a battle starts, shows its result and ends. initWidgets registers them, so it has to run
 * before an accessor is used.
 */
#include "stagekit/Widgets.h"

#include "shell/ServiceRegistry.h"

namespace stagekit {

using namespace Commons;
using shell::registry;

Button1& leftButton() {
    // Left and right are registered under types of their own, so the registry can tell them apart
    // though both are handed out as Button1.
    return registry().get<LeftButton>();
}

Button1& rightButton() {
    return registry().get<RightButton>();
}

Option& optionMenu() {
    return registry().get<Option>();
}

Score& starBar() {
    return registry().get<Score>();
}

Timer& countdown() {
    return registry().get<Timer>();
}

StageCoin& coinCounter() {
    return registry().get<StageCoin>();
}

StageBadge& levelBadge() {
    return registry().get<StageBadge>();
}

Potion& potionCounter() {
    return registry().get<Potion>();
}

PotionBoard& potionBoard() {
    return registry().get<PotionBoard>();
}

Tutorial0& guide() {
    return registry().get<Tutorial0>();
}

void startBattleWidgets(Screen& battle) {
    leftButton().startPlay();
    rightButton().startPlay();
    levelBadge().startPlay(Region::game);
    coinCounter().startPlay(Region::game);
    starBar().startPlay(Region::game);
    potionCounter().startPlay(Region::game);
    optionMenu().startPlay(Region::game);
    // The title screen starts this timer too, without an engine, so each battle hands over its own
    // screen before the start.
    countdown().setEngine(battle);
    countdown().startPlay(Region::game);
    guide().startPlay(Region::game, battle);
}

void showResultWidgets() {
    countdown().endPlay();
    optionMenu().endPlay();
    levelBadge().setVisible(true);
    coinCounter().setVisible(true);
    starBar().readyResult();
}

void endBattleWidgets() {
    // After a result was shown, the timer and the option menu get endPlay a second time here; the
    // guide is ended only in this step, not in showResultWidgets.
    countdown().endPlay();
    optionMenu().endPlay();
    guide().endPlay();
}

void initWidgets() {
    registry().add<LeftButton>();
    registry().add<RightButton>();
    registry().add<Option>();
    registry().add<Score>();
    registry().add<Timer>();
    registry().add<StageCoin>();
    registry().add<StageBadge>();
    registry().add<Potion>();
    registry().add<PotionBoard>();
    registry().add<Tutorial0>();
}

} // namespace stagekit
