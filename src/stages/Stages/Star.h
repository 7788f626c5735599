#pragma once

#include "platform/Platform.h"

namespace Stages {

/// One particle of the level-up: it appears far off, flies to the burst's centre and is gone.
class Star {
public:
    /// Draws its own start and pace. Its sizes follow `unitSize`.
    Star(platform::Point centre, double unitSize);

    /// From the burst's start to `startEffect`.
    platform::Millis delay() const { return wait; }
    void startEffect() const;

private:
    platform::Point centre;
    double unitSize;
    platform::Millis wait;
    double alpha;
    platform::Point start;
    platform::Millis flight;
};

} // namespace Stages
