/*
 * Runs the hub screen as a state machine: setStatus stores a status, tells the controls and then
 * the panels, and starts whatever must follow, such as a timer, the video or the scene change.
 * Touches and keys are let through according to that status, and the strip scrolls only during
 * scroll. Completed missions lead to level, whose timer ends in checkOpen, which either sends the
 * strip to the fruit kind that is due or returns to doing.
 */
#include "hub/Maps/MapManager.h"

#include "shell/Services.h"

namespace Maps {

using namespace platform;
using namespace shell;

namespace {

constexpr Millis levelUpTime = 10000ms;
constexpr Millis rewardTime = 3500ms;
constexpr Millis sceneFadeTime = 400ms;

} // namespace

// The tutorial takes its parts from both managers, so it has to be built after them. The order of
// the members in the class decides this, not the order of this list.
MapManager::MapManager(Group view)
    : baseGroup(newGroup(view)), unitGroup(newGroup(view)), uiManager(*this),
      controlManager(*this, baseGroup, unitGroup, [this](const Touch& touch) { routeTouch(touch); }),
      tutorial(uiManager.coin(), controlManager.strip(), uiManager.item(1).buttonPosition()) {}

void MapManager::startPlay() {
    uiManager.startPlay();
    controlManager.startPlay();
}

void MapManager::readyPlay() {
    if (uiManager.mission().isComplete()) {
        setStatus(Status::level);
    } else {
        // A kind is due here only if the game was quit in the middle of a level-up.
        checkOpen();
    }
    clock.restart();
    events().key.add(*this, [this](const Key& key) { routeKey(key); });
}

void MapManager::hidePlay() {
    events().key.remove(*this);
    controlManager.hidePlay();
    uiManager.hidePlay();
}

void MapManager::updateFrame() {
    const Millis dt = clock.tick();
    if (status == Status::scroll) {
        controlManager.strip().scrollGroup(dt);
    }
}

// The status is stored first, so a getStatus call made from inside the managers already gives the
// new one. For level, the panels move the saved level on here, long before the timer reaches
// checkOpen, which looks for a fruit kind at that new level.
void MapManager::setStatus(Status next) {
    status = next;
    controlManager.setStatus(next);
    uiManager.setStatus(next);

    switch (next) {
    case Status::doing:
        tutorial.checkTutorial();
        break;
    case Status::ads:
        ads().setEngine(*this);
        ads().setStatus(Data::AdsManager::Status::reward);
        break;
    case Status::reward:
        timer(rewardTime).then(*this, [this] { setStatus(Status::doing); });
        break;
    case Status::level:
        timer(levelUpTime).then(*this, [this] { checkOpen(); });
        break;
    case Status::openFruit:
        user().openFruit();
        controlManager.strip().checkOpenFruit();
        break;
    case Status::change:
        user().clearSend();
        tutorial.removeArrow();
        changeScene();
        break;
    default:
        break;
    }
}

void MapManager::checkMission(Data::MissionTarget target, int index) {
    if (uiManager.mission().checkMission(target, index)) {
        setStatus(Status::level);
    }
}

void MapManager::completeAds(bool isRewarded) {
    setStatus(isRewarded ? Status::reward : Status::doing);
}

void MapManager::changeScene() {
    // This only files a request with the director. A fade splits its time in two: of 400 ms, 200
    // go to this screen and 200 to the next.
    gotoScene("Scenes." + controlManager.target(), Effect::fade, sceneFadeTime);
}

void MapManager::routeTouch(const Touch& touch) {
    if (status == Status::doing) {
        controlManager.touchListener(touch);
    } else if (status == Status::buyBoard) {
        uiManager.buyBoard().touchListener(touch);
    }
}

/// Every other status has a wait or a board running, which must be left to end it.
void MapManager::routeKey(const Key& key) {
    if (key.phase != KeyPhase::down) {
        return;
    }
    if (key.name == "q" && status == Status::doing) {
        setStatus(Status::pause);
    } else if (key.name == "a" && status == Status::pause) {
        setStatus(Status::doing);
    }
}

void MapManager::checkOpen() {
    const int kind = user().isOpenFruit();
    if (kind == Data::UserManager::noFruit) {
        setStatus(Status::doing);
    } else {
        controlManager.strip().setGroupTarget(kind);
        setStatus(Status::scroll);
    }
}

} // namespace Maps
