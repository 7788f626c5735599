#pragma once

#include "battle/Units/Unit.h"

namespace Units {

/// A mob without a table row. It keeps to rows and columns at one speed, whatever item runs, and turns only
/// after a contact. No mission knows it.
class Mob final : public Unit {
public:
    explicit Mob(const Params& params) : Unit(params) { setArrowIndex(alongAxes.headings.draw()); }

private:
    const Compass& compass() const override { return alongAxes; }

    void checkArrow() override {
        if (isCollided) {
            setArrowIndex(turnAside(arrows, arrowIndex));
        }
    }

    void setArrowIndex(int index) override {
        arrowIndex = index;
        Unit::setArrowIndex(index);
    }

    int arrowIndex = 0;
};

} // namespace Units
