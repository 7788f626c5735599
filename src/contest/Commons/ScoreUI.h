#pragma once

#include "hub/Commons/Panel.h"

namespace Commons {

/// A framed number beside a picture, which counts its way to a new value in at most ten steps.
class ScoreUI : public Panel {
public:
    /// Shows the number at once, and ends a count.
    void setCount(int number);
    void setTarget(int number);

protected:
    /// `icon` is a sequence of the "unit" sheet.
    ScoreUI(const Data::LayoutBox& box, std::string_view icon);

    /// Runs once for each step.
    virtual void sound() = 0;

    int index = 0; ///< For `sound` to count the steps with.

private:
    void step(int target, int gap);

    double textRoom;
    platform::Text text;
    platform::Animation nextStep;
    int count = 0;
};

} // namespace Commons
