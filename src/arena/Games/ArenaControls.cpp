#include "arena/Games/ArenaControls.h"

#include "arena/Games/GameManager1.h"
#include "shell/Services.h"
#include "stagekit/Widgets.h"

namespace Games {

using namespace platform;
using Commons::Status;

ArenaControls::ArenaControls(GameManager1& engine, Group unitGroup)
    : engine(engine), base(newRect(unitGroup, shell::meta().pos.frame).hide()) {}

void ArenaControls::startPlay() {
    constexpr int groundCount = 10;

    isStartTap = false;
    base.setImageFill("Res/Backgrounds/base" + std::to_string(random(1, groundCount)) + ".png").show();
    base.onTouch(*this, [this](const Touch& touch) {
        touchListener(touch);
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

void ArenaControls::checkPause(const Touch& touch) const {
    constexpr int pauseFace = 1;

    Commons::Option& menu = stagekit::optionMenu();
    if (touch.phase == TouchPhase::ended && menu.getButtonIndex(touch.point) == pauseFace &&
        menu.pressButton(pauseFace)) {
        engine.setStatus(Status::pause);
    }
}

void ArenaControls::checkStartTap(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        isStartTap = true;
    } else if (touch.phase == TouchPhase::ended && isStartTap) {
        engine.setStatus(Status::doing);
    }
}

} // namespace Games
