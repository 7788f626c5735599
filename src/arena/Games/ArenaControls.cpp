/*
 * Takes touches on the ground, lets the derived class steer by them first, and then hands them to
 * whatever the battle's status calls for: the pause face, the boards, the tutorial or the tap that
 * starts play. The handler lives from startPlay to endPlay. Two flags remember how the finger went
 * down, as that decides what its later phases may do.
 */
#include "arena/Games/ArenaControls.h"

#include "arena/Games/GameManager1.h"
#include "shell/Services.h"
#include "stagekit/Widgets.h"

namespace Games {

using namespace platform;
using Commons::Status;

namespace {

/// The first entry of the option menu, which in the battle is the pause face.
constexpr int pauseFace = 1;

} // namespace

ArenaControls::ArenaControls(GameManager1& engine, Group unitGroup)
    : engine(engine), base(newRect(unitGroup, shell::meta().pos.frame).hide()) {}

void ArenaControls::startPlay() {
    constexpr int groundCount = 10;

    isStartTap = false;
    isPauseTouch = false;
    base.setImageFill("Res/Backgrounds/base" + std::to_string(random(1, groundCount)) + ".png").show();
    base.onTouch(*this, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
            // Decided when the finger goes down and kept until the next one does, so sliding off
            // the face does not turn a press into steering.
            isPauseTouch = isPlaying() && isOnPause(touch.point);
        }
        // A finger that went down on the pause face is pressing it, and steers nothing.
        if (!isPauseTouch) {
            touchListener(touch);
        }
        route(touch);
        return true;
    });
    dropSteering();
}

void ArenaControls::endPlay() {
    base.hide().clearTouch();
}

bool ArenaControls::isPlaying() const {
    return engine.getStatus() == Status::doing;
}

void ArenaControls::route(const Touch& touch) {
    switch (engine.getStatus()) {
    case Status::doing:
        return checkPause(touch);
    case Status::pause:
    case Status::fail:
    case Status::coin:
        return engine.getUiManager().touchListener(touch);
    case Status::tutorial:
        return engine.touchTutorial(touch);
    case Status::test:
        return checkStartTap(touch);
    default:
        return;
    }
}

bool ArenaControls::isOnPause(Point point) {
    return stagekit::optionMenu().getButtonIndex(point) == pauseFace;
}

void ArenaControls::checkPause(const Touch& touch) const {
    // pressButton comes last, so it runs only for a release on the face, and its answer can still
    // refuse the pause.
    if (touch.phase == TouchPhase::ended && isOnPause(touch.point) && stagekit::optionMenu().pressButton(pauseFace)) {
        engine.setStatus(Status::pause);
    }
}

void ArenaControls::checkStartTap(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        // A finger already down when "test" began has not set this, so its release does not start
        // play.
        isStartTap = true;
    } else if (touch.phase == TouchPhase::ended && isStartTap) {
        engine.setStatus(Status::doing);
    }
}

} // namespace Games
