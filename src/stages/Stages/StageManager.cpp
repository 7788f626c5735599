/*
 * Drives the stage select screen through its status: "ready" waits briefly, "doing" lets frames
 * drag or snap the strip, and other states leave it still. `startPlay` places the strip, then
 * `readyPlay` starts either the level-up or the tutorial check. Whenever another stage comes to
 * the middle, `setFocus` brings the board and the tiles into line. The level-up is a chain of
 * callbacks: the strip glides, stars fly, the opened tile plays its effect, and the guide is asked
 * last.
 */
#include "stages/Stages/StageManager.h"

#include "stagekit/Services.h"
#include "stagekit/Widgets.h"

#include <algorithm>

namespace Stages {

using namespace platform;
using namespace shell;
using namespace stagekit;
using Commons::Region;
using Commons::Status;

namespace {

constexpr Millis readyTime = 500ms;
/// A snap takes this long for a distance of one screen height.
constexpr Millis snapPace = 5000ms;

} // namespace

// The callbacks use `uiManager` and `tiles`, which are built after the members that hold them, so
// neither may be called during construction.
StageManager::StageManager(Group baseGroup, Group unitGroup)
    : controlManager(*this, baseGroup, [this] { uiManager.infoBoard().loadLang(); }), uiManager(baseGroup),
      strip(unitGroup, meta().stages.value().map,
            [this](int slot, int stage) { tiles.at(slot).setIndex(stage, strip.getPosOfTile(stage)); }) {
    for (int slot = 0; slot < strip.poolSize(); ++slot) {
        tiles.emplace_back(unitGroup);
    }
}

int StageManager::getCurrentStage() {
    return record().game().stage;
}

void StageManager::startPlay() {
    potionCounter().startPlay(Region::stage);
    guide().startPlay(Region::stage, *this);
    // The record's stage may have changed since the last visit, so the limits are renewed before
    // the strip is placed.
    initGroupLimit();
    strip.startAt(getCurrentStage());
    controlManager.startPlay();
    potionBoard().startPlay(*this);
    uiManager.startPlay();
    setStatus(Status::before);
}

void StageManager::readyPlay() {
    setFocus(strip.getGroupIndex());
    if (record().isStarFull()) {
        // Leaving "ready" and "doing" alone keeps `updateFrame` from snapping the strip against
        // the level-up's animation. The record goes up before `nextLevel`, which takes its target
        // from there.
        setStatus(Status::levelUp);
        record().levelUp();
        nextLevel();
    } else {
        guide().checkTutorial();
    }
}

void StageManager::hidePlay() {
    guide().endPlay();
    controlManager.hidePlay();
    potionBoard().endPlay();
}

void StageManager::endPlay() {
    controlManager.endPlay();
    uiManager.endPlay();
}

void StageManager::setStatus(Status next) {
    status = next;
    // Each status starts its time from zero, so "ready" lasts its full span and the first frame of
    // "doing" makes no jump.
    clock.restart();
    timesum = {};
    // Touches are first attached here, so none arrive during "before" or a level-up.
    if (next == Status::ready || next == Status::tutorial) {
        controlManager.readyPlay();
    }
}

void StageManager::updateFrame() {
    const Millis dt = clock.tick();
    if (status == Status::doing) {
        update(dt);
    } else if (status == Status::ready) {
        timesum += dt;
        // The tolerance lets a frame that falls just short of 500ms end the wait.
        if (timesum + timeTolerance >= readyTime) {
            setStatus(Status::doing);
        }
    }
}

void StageManager::update(Millis dt) {
    // The most a snap may move in this frame: on a screen 1000 high, 16ms allow 3.2.
    const double step = meta().ah * (dt / snapPace);
    const double toCentre = strip.getTargetPos(strip.getGroupIndex()) - strip.group().x();
    // A held strip follows the finger unbounded. A free one goes towards the centre by at most a
    // step, and when 2 are left of a step of 3.2 it moves just 2, so it never overshoots.
    const double dx = controlManager.isTouched() ? controlManager.takeDrag() : std::clamp(toCentre, -step, step);
    // `setFocus` plays a sound, so it must not run in every frame.
    if (strip.moveGroup(dx)) {
        setFocus(strip.getGroupIndex());
    }
}

void StageManager::initGroupLimit() {
    // One locked stage can be seen past the record's, but none past the table: of 10 stages, a
    // record of 4 allows 5, and a record of 10 still allows 10.
    strip.setLimits(1, std::min(tables().stageCount(), getCurrentStage() + 1));
}

void StageManager::setFocus(int stage) {
    sounds().sound("stageTile1");
    uiManager.infoBoard().setMob(stage);
    for (Tile& tile : tiles) {
        tile.setFocusIndex(stage);
    }
}

void StageManager::nextLevel() {
    animate(strip.group())
        .xTo(strip.getTargetPos(getCurrentStage()))
        .over(500ms)
        .eased(ease::inOut<ease::back>)
        .then(*this, [this] { showStarEffect(); });
}

void StageManager::showStarEffect() {
    uiManager.levelUp();
    // The glide moved the group directly, not through `moveGroup`, so the tiles have to catch up
    // before the focus is read.
    strip.moveTile();
    setFocus(strip.getGroupIndex());
    timer(3000ms).then(*this, [this] { showLevelUp(); });
}

void StageManager::showLevelUp() {
    // The strip has just moved the opened stage to its middle, so one of the tiles shows it; should none, the
    // level-up goes on without its effect.
    const auto opened = std::ranges::find(tiles, getCurrentStage(), &Tile::stageid);
    const bool isShown = opened != tiles.end();
    if (isShown) {
        opened->showLevelUp().then(completeLevelUp);
    }
    // The limits still belong to the former stage; they are widened by one on both paths, and
    // without an effect this comes before the guide is asked.
    initGroupLimit();
    if (!isShown) {
        completeLevelUp();
    }
}

void StageManager::completeLevelUp() {
    guide().checkTutorial();
}

} // namespace Stages
