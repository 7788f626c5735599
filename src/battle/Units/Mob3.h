#pragma once

#include "battle/Units/Mob2.h"

namespace Units {

/// Turns like `Mob2`, but keeps to the diagonals.
class Mob3 : public Mob2 {
public:
    Mob3(const Params& params, const Data::MobRow& mobid) : Mob2(params, mobid) {
        setArrowIndex(alongDiagonals.headings.draw());
    }

protected:
    const Compass& compass() const override { return alongDiagonals; }
};

} // namespace Units
