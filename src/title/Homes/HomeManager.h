#pragma once

#include "shell/SceneManager.h"
#include "title/Homes/ControlManager.h"
#include "title/Homes/Status.h"
#include "title/Homes/UIManager.h"

namespace Homes {

/// Runs the title screen: the consent question while it is unanswered, then the wait for a tap.
class HomeManager : public shell::SceneManager {
public:
    /// The title stands over the backdrop, whichever of the two is made first.
    HomeManager() : control(*this), ui(*this) { ui.toFront(); }

    void startPlay() override;
    void readyPlay() override;
    void hidePlay() override;
    void endPlay() override;

    Status status() const { return current; }
    virtual void setStatus(Status next);

    ControlManager& controlManager() { return control; }
    UIManager& uiManager() { return ui; }

private:
    static void changeScene();

    Status current = Status::none;
    ControlManager control;
    UIManager ui;
};

} // namespace Homes
