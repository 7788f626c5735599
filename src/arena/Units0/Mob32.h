#pragma once

#include "arena/Units0/Mob31.h"

namespace Units0 {

/// Runs in curves, and takes a new curve from each contact.
class Mob32 final : public Mob31 {
public:
    explicit Mob32(const Params& params);

private:
    void turn() override;
    void doCollided() override;
    void drawCurve();

    int sense = 1; ///< 1 is clockwise.
    platform::Millis period{};
};

} // namespace Units0
