#pragma once

#include "battle/Units/Mob1.h"

namespace Units {

/// Sets off like `Mob1`. From its first turn on it keeps exactly to the eight headings, on longer runs.
class Mob4 : public Mob1 {
public:
    using Mob1::Mob1;

protected:
    void setArrowIndex(int index) override { startRun(index, 3); }
};

} // namespace Units
