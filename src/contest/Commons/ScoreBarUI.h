#pragma once

#include "contest/Commons/Bar.h"

namespace Commons {

/// A panel that shows progress twice: as "3/20", and as a bar.
class ScoreBarUI : public Panel {
public:
    explicit ScoreBarUI(const Data::ScoreBarLayout& layout);

    /// Redraws nothing.
    void setScore(Scores::Key key, int value) { bar.setScore(key, value); }
    /// The text changes at once, and the bar over `time`.
    void showScore(platform::Millis time);
    void setVisible(bool isShown) override;

    const Scores& scores() const { return bar.scores(); }

private:
    // In the order in which they are drawn.
    platform::Rect base;
    platform::Text score;
    Bar bar;
};

} // namespace Commons
