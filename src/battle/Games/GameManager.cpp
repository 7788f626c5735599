/*
 * Runs one battle as a chain of statuses: ready, doing, result, showResult, change. updateFrame
 * spends the frame's time on what the current status needs; setStatus makes the change, tells the
 * hud, the units and the controls, and sets the stopwatch that ends ready, result and showResult.
 * Doing has no stopwatch here: it ends when the hud's timer or score calls back into setStatus.
 */
#include "battle/Games/GameManager.h"

#include "shell/Services.h"

namespace Games {

using namespace platform;
using namespace shell;

namespace {

constexpr Millis readyTime = 2000ms;
constexpr Millis longestResultTime = 10000ms;

} // namespace

GameManager::GameManager(Group unitGroup)
    : controls(*this), arena(unitGroup), hud(*this), units(arena, controls.pad(), hud) {}

/// Each part builds on what the one before has made.
void GameManager::startPlay() {
    const auto& level = properties().getDataRow<Data::MapRow>(chooseLevel());
    arena.startPlay(level);
    startUnits(level);
    controls.startPlay();
    // The mobs are counted here, so startUnits must have run.
    hud.startPlay(level.time, static_cast<int>(units.getMobs().size()));
}

/// One battle in four goes back to any level that the player has reached.
int GameManager::chooseLevel() {
    const int reached = user().startGame();
    // With 8 levels reached, level 8 still comes up in 25 of 32 battles: 3/4 directly, and 1/4
    // times 1/8 by the draw.
    return random(1, 4) == 1 ? random(1, reached) : reached;
}

void GameManager::endPlay() {
    units.endPlay();
    hud.endPlay();
    controls.endPlay();
}

void GameManager::updateFrame() {
    const Millis dt = clock.tick();
    switch (status) {
    case Status::ready:
        if (statusTime.lap(dt)) {
            setStatus(Status::doing);
        }
        break;
    case Status::doing:
        // The camera goes before the units, so it shows where the character stood after the last
        // frame's move.
        arena.update(units.getUserPos());
        units.update(dt);
        hud.update(dt);
        controls.update(dt);
        break;
    case Status::result:
        arena.update(units.getUserPos());
        units.updateResult(dt);
        // lap stands first so that the time is counted in each frame, whatever the hud answers.
        if (statusTime.lap(dt) || hud.isCatchAll()) {
            setStatus(Status::showResult);
        }
        break;
    case Status::showResult:
        if (statusTime.lap(dt)) {
            setStatus(Status::change);
        }
        break;
    default:
        break;
    }
}

void GameManager::setStatus(Status next) {
    // resume is only a request: it is stored and passed on as doing, so the parts don't have to
    // handle it here.
    status = next == Status::resume ? Status::doing : next;
    switch (status) {
    case Status::ready:
        setMultitouch(true);
        sounds().sound("startGame1");
        statusTime = {readyTime};
        break;
    case Status::result:
        sounds().sound("result1");
        setMultitouch(false);
        statusTime = {longestResultTime};
        break;
    case Status::showResult:
        sounds().sound("endResult1");
        statusTime = {hud.getResultTime()};
        break;
    case Status::change:
        user().clearSend();
        break;
    default:
        break;
    }

    hud.setStatus(status);
    units.setStatus(status);
    controls.setStatus(status);

    // The advertisement comes last, when the parts have already been told of the change.
    if (status == Status::change) {
        ads().setEngine(*this);
        ads().setStatus(Data::AdsManager::Status::full);
    }
}

void GameManager::changeScene() {
    gotoScene("Scenes.Map", Effect::crossFade, 500ms);
}

void GameManager::systemEvent() {
    controls.systemEvent();
    clock.restart();
}

} // namespace Games
