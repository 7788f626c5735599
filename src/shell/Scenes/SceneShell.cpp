/*
 * Turns a scene's phases and the platform's events into calls on one manager. The manager is made
 * on creation and kept for all visits, while the frame listener lives only from the end of one
 * entry to the start of the next exit.
 */
#include "shell/Scenes/SceneShell.h"

#include "shell/Services.h"

#include <stdexcept>

namespace Scenes {

using namespace platform;

void SceneShell::create(Group view) {
    // Listening begins before the manager is made, so errors during its making are covered too.
    if (errors == Errors::reported) {
        events().error.add(*this, [](const std::string& message) { shell::analytics().error("Critical", message); });
    }
    made = makeManager(view);
    if (host().system.platformName() == "android") {
        events().system.add(*this, [this] { manager().systemEvent(); });
    }
}

void SceneShell::show(Phase phase) {
    if (phase == Phase::will) {
        manager().startPlay();
    } else {
        // Frames are joined only after `readyPlay`, so `updateFrame` never runs on a screen that
        // is not ready.
        manager().readyPlay();
        events().frame.add(*this, [this] { manager().updateFrame(); });
    }
}

void SceneShell::hide(Phase phase) {
    if (phase == Phase::will) {
        // Frames stop before `hidePlay`, which may then take down what `updateFrame` uses.
        events().frame.remove(*this);
        manager().hidePlay();
    } else {
        manager().endPlay();
    }
}

// The pointer is empty before `create`, and stays so if `makeManager` threw or returned nothing.
shell::SceneManager& SceneShell::manager() const {
    if (!made) {
        throw std::logic_error("the scene has no manager");
    }
    return *made;
}

} // namespace Scenes
