#pragma once

#include "shell/Commons/Button.h"

#include <functional>

namespace Commons {

/// A slider for the option of its name. It reads the option when it starts; its board stores it.
class SizeButton : public Button {
public:
    struct Values {
        double min;
        double max;
        double gap;     ///< Between neighbouring values.
        double initial; ///< While the option has never been stored.
    };

    /// `onMove` hears of the value at the start, and of every change.
    SizeButton(std::string name, const Data::LayoutBox& track, double knobSize, Values values,
               std::function<void(double)> onMove);

    void startPlay() override;
    bool isSelected(platform::Point point) const override { return visible && reach.contains(point); }
    void setSelected(bool isDown) override;
    bool isDraggable() const override { return true; }
    void drag(platform::Point point) override { movePoint(point.x); }

    double getValue() const { return value; }
    /// Takes the value that lies nearest to `x`.
    void movePoint(double x);
    void setCursorSelected(bool isSelected) const { knob.setFrame(isSelected ? 2 : 1); }

private:
    double nearest(double wanted) const;
    void setValue(double next);

    Data::LayoutBox track;
    Data::LayoutBox reach; ///< Where a finger takes hold of it.
    Values values;
    std::function<void(double)> onMove;
    platform::Rect filled;
    platform::Sprite knob;
    double value;
};

} // namespace Commons
