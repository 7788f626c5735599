#pragma once

#include "shell/Commons/Selection.h"
#include "stages/Commons/Navigation.h"

#include <functional>

namespace Stages {

/// The stage screen's background, which takes every touch. What is not a button belongs to the strip.
class ControlManager : public platform::Owner {
public:
    /// `onOption` hears of every press in the option menu, which may have changed the language.
    ControlManager(Commons::Screen& engine, platform::Group baseGroup, std::function<void()> onOption);

    void startPlay();
    void readyPlay();
    void hidePlay() const;
    void endPlay() const { base.hide(); }

    /// Whether a finger holds the strip.
    bool isTouched() const { return selection.index() == mapIndex; }
    /// How far the finger has gone sideways since the last call.
    double takeDrag() { return x - std::exchange(x0, x); }

private:
    static constexpr int mapIndex = Commons::Navigation::lastIndex + 1;

    bool routeTouch(const platform::Touch& touch);
    void touchListener(const platform::Touch& touch);

    Commons::Screen& engine;
    std::function<void()> onOption;
    platform::Rect base;
    Commons::Navigation navigation;
    Commons::Selection selection;
    double x = 0;  ///< The finger's.
    double x0 = 0; ///< The finger's when the strip last followed it.
};

} // namespace Stages
