#pragma once

#include "arena/Units0/Mob00.h"
#include "arena/Units0/PhaseTimer.h"

namespace Units0 {

/// Turns to a random heading every so often.
class Mob31 : public Mob00 {
public:
    explicit Mob31(const Params& params);

protected:
    /// At the end of each period. Sets the next one's length.
    virtual void turn();

    PhaseTimer timer;

private:
    void updateSpecial(platform::Millis dt) override;
};

} // namespace Units0
