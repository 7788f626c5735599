/*
 * Declares a mob that alternates between two speeds with timed ramps.
 */
#pragma once

#include "arena/Units0/Mob00.h"
#include "arena/Units0/PhaseTimer.h"

namespace Units0 {

/// Its speed swells and ebbs.
class Mob11 : public Mob00 {
public:
    explicit Mob11(const Params& params);

private:
    enum class Phase { slow, accelerating, fast, decelerating };

    // Subclasses may override this though it is private. Mob51 and Mob52 do, and their phase then
    // stands still.
    void updateSpecial(platform::Millis dt) override;
    void setPhase(Phase next);

    Phase phase = Phase::slow;
    PhaseTimer timer;
};

} // namespace Units0
