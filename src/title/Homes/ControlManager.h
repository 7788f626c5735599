/*
 * Declares the touch handling that turns a tap into a button press or into the change of scene.
 */
#pragma once

#include "shell/Commons/OnOffButton.h"
#include "shell/Commons/Selection.h"

namespace Homes {

class HomeManager;

/// The title's backdrop, which takes every touch, and its two buttons.
class ControlManager : public platform::Owner {
public:
    explicit ControlManager(HomeManager& engine);

    void startPlay();
    void hidePlay();
    void endPlay();

    void setButtonVisible(bool isShown);

private:
    // pressButton tests for soundButton and takes any other value as the review button, so
    // freeGround has to be dealt with before that call.
    enum Target { reviewButton = 1, soundButton, freeGround };

    bool routeTouch(const platform::Touch& touch);
    void touchListener(const platform::Touch& touch);
    Target getTouchedIndex(platform::Point point) const;
    void pressButton(int index);
    static void showReview();

    // HomeManager holds this object as a member, so the reference stays valid for its whole life.
    HomeManager& engine;
    platform::Rect base;
    Commons::PressButton review;
    Commons::OnOffButton sound;
    Commons::Selection selection;
};

} // namespace Homes
