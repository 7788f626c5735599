#pragma once

#include "platform/Platform.h"

namespace Stages {

/// One place of the stage strip: the stage's mob, in coarse blocks while it is locked, and raised while in focus.
class Tile {
public:
    explicit Tile(platform::Group group) : group(group) {}

    int stageid() const { return stage; }

    /// Shows another stage, at rest. Beyond the first and the last it shows nothing.
    void setIndex(int number, platform::Point place);
    void setFocusIndex(int focusedStage);
    /// Zooms in on the mob and dissolves its blocks. Returns the step that ends last.
    platform::Animation showLevelUp() const;

private:
    platform::Animation animateToFocus(double zoom) const;
    double scaleFor(double width) const { return width / image.width(); }

    platform::Group group;
    platform::Sprite image;
    platform::Point slot;
    int stage = 0;
    bool isFocused = false;
};

} // namespace Stages
