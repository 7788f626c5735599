#pragma once

#include "contest/Data/ContestMetrics.h"
#include "hub/Commons/Panel.h"

namespace Commons {

struct Scores {
    using Key = int Scores::*;

    int sum = 0; ///< The progress, which may pass the goal.
    int gap = 1; ///< The goal; at least 1.
};

/// A progress bar that grows from its left edge.
class Bar : public Panel {
public:
    explicit Bar(const Data::FramedBox& box);

    /// Redraws nothing.
    void setScore(Scores::Key key, int value) { values.*key = value; }
    void showScore(platform::Millis time);

    const Scores& scores() const { return values; }

private:
    double fullWidth;
    Scores values;
    platform::Rect bar;
    platform::Animation growth;
};

} // namespace Commons
