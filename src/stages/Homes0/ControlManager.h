#pragma once

#include "platform/Platform.h"
#include "shell/Commons/Selection.h"
#include "stagekit/Commons/Screen.h"

namespace Homes0 {

/// The title's background, which takes every touch: the two navigation buttons, and anywhere else to play.
class ControlManager : public platform::Owner {
public:
    ControlManager(Commons::Screen& engine, platform::Group group);

    void startPlay();
    /// The two buttons slide in.
    static void readyChangeScene();
    void hidePlay() const;
    void endPlay() const { base.hide(); }

private:
    bool routeTouch(const platform::Touch& touch);
    void pressButton(int index);

    Commons::Screen& engine;
    platform::Rect base;
    Commons::Selection selection;
};

} // namespace Homes0
