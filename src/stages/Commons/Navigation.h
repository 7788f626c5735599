#pragma once

#include "stagekit/Commons/Option.h"
#include "stagekit/Commons/Screen.h"

namespace Commons {

/// What a press on a navigation button does, unless it is the one that starts a battle.
void changeScene(Screen& from, Region to);

/// The touch targets that the stage screen and the shop have in common: the option menu, a left button that leads
/// to another screen, and a right button that plays. A screen numbers its own targets after `lastIndex`.
class Navigation {
public:
    static constexpr int leftIndex = Option::optionCount + 1;
    static constexpr int rightIndex = leftIndex + 1;
    static constexpr int lastIndex = rightIndex;

    Navigation(Screen& engine, Region leftTarget, const char* leftLook)
        : engine(engine), leftTarget(leftTarget), leftLook(leftLook) {}

    static void startPlay();
    /// The two buttons slide in.
    void readyChangeScene() const;
    static void hidePlay();

    /// `Selection::none` when the point is on none of them.
    static int getTouchedIndex(platform::Point point);
    static bool isOptionIndex(int index) { return index >= 1 && index <= Option::optionCount; }
    /// Ignores an index that is not one of its own.
    void pressButton(int index) const;

private:
    Screen& engine;
    Region leftTarget;
    const char* leftLook;
};

} // namespace Commons
