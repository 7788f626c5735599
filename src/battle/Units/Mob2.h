#pragma once

#include "battle/Units/Mob1.h"

namespace Units {

/// Keeps to rows and columns. It never goes straight on after a contact or a finished run: it turns by a right
/// angle, or back when it is boxed in.
class Mob2 : public Mob1 {
public:
    Mob2(const Params& params, const Data::MobRow& mobid);

protected:
    const Compass& compass() const override { return alongAxes; }
    void checkArrow() override;
    void setArrowIndex(int index) final;

private:
    int arrowIndex = 0;
};

} // namespace Units
