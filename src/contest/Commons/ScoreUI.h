#pragma once

#include "hub/Commons/Count.h"
#include "hub/Commons/Panel.h"

namespace Commons {

/// A framed number beside a picture, which counts its way to a new value in at most ten steps.
class ScoreUI : public Panel {
public:
    /// Shows the number at once, and ends a count.
    void setCount(int number) { count.set(number); }
    void setTarget(int number) { count.countTo(number); }

protected:
    /// `icon` is a sequence of the "unit" sheet.
    ScoreUI(const Data::LayoutBox& box, std::string_view icon);

    /// Runs once for each step.
    virtual void sound() = 0;

    int index = 0; ///< For `sound` to count the steps with.

private:
    platform::Text text;
    Count count;
};

} // namespace Commons
