/*
 * Keeps the battle's status and tells the parts that depend on it about each change. startPlay
 * builds the battle, readyPlay chooses how it opens, updateFrame advances the units as the status
 * allows, and hidePlay and endPlay take it down. Input, units and tutorial steer its course
 * through setStatus, which can therefore be called from inside a frame's update.
 */
#include "arena/Games/GameManager1.h"

#include "arena/Games/ControlManager1.h"
#include "arena/Games/ControlManager2.h"
#include "stagekit/Services.h"
#include "stagekit/Widgets.h"

namespace Games {

using namespace platform;
using Commons::Status;
using shell::sounds;
using stagekit::record;

namespace {

constexpr Millis readyTime = 500ms;

std::unique_ptr<ArenaControls> makeControls(GameManager1::Control control, GameManager1& engine, Group unitGroup) {
    if (control == GameManager1::Control::drag) {
        return std::make_unique<ControlManager2>(engine, unitGroup);
    }
    return std::make_unique<ControlManager1>(engine, unitGroup);
}

} // namespace

GameManager1::GameManager1(Group unitGroup, Control control)
    : control(control), controlManager(makeControls(control, *this, unitGroup)), mapManager(unitGroup),
      uiManager(*this, unitGroup, [this] { return unitManager.getScore(); }),
      unitManager(*this, unitGroup, uiManager, controlManager->getPointer()) {}

void GameManager1::startPlay() {
    record().startGame();
    controlManager->startPlay();
    mapManager.startPlay();
    unitManager.startPlay(mapManager.getStage(), mapManager.getBlocks());
    // The mobs come after unitManager.startPlay, which makes the player that isFree measures
    // against, and before the UI starts.
    mapManager.addMobs(unitManager);
    uiManager.startPlay();
    setStatus(Status::before);
}

void GameManager1::readyPlay() {
    clock.restart();
    if (control == Control::finger) {
        stagekit::guide().checkTutorial();
    } else if (record().game().isFirst) {
        // Built before the status changes, so touchTutorial finds it as soon as touches are routed
        // there.
        tutorial.emplace(*this);
        setStatus(Status::tutorial);
    } else {
        setStatus(Status::test);
    }
}

void GameManager1::hidePlay() {
    setStatus(Status::change);
    uiManager.hidePlay();
}

void GameManager1::endPlay() {
    tutorial.reset();
    unitManager.endPlay();
    mapManager.endPlay();
    controlManager->endPlay();
}

void GameManager1::updateFrame() {
    const Millis dt = clock.tick();
    timesum += dt;
    if (status == Status::ready && timesum >= readyTime - timeTolerance) {
        setStatus(Status::doing);
    } else if (status == Status::doing) {
        unitManager.update(dt);
        stagekit::countdown().update(dt);
    } else if (status == Status::result) {
        unitManager.updateResult(dt);
    }
}

void GameManager1::systemEvent() {
    controlManager->dropSteering();
    clock.restart();
}

void GameManager1::setStatus(Status next) {
    if ((next == Status::pause || next == Status::result) && status != Status::doing) {
        return;
    }
    if (status == Status::doing) {
        // Done while the old status is still set, so a finger held down when play stops does not
        // go on steering after it.
        controlManager->dropSteering();
    }
    status = next;
    timesum = {};
    uiManager.setStatus(status);

    if (status == Status::ready) {
        sounds().sound("startGame1");
    } else if (status == Status::result) {
        unitManager.startResult();
    } else if (status == Status::endGame) {
        stagekit::adsManager().setStatus(Data::AdsManager0::Status::endGame);
    }
}

void GameManager1::touchTutorial(const Touch& touch) {
    // Only readyPlay's first game with drag control makes a tutorial; otherwise the shared guide
    // takes the touches.
    if (tutorial) {
        tutorial->touchListener(touch);
    } else {
        stagekit::guide().touchListener(touch);
    }
}

} // namespace Games
