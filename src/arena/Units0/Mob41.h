#pragma once

#include "arena/Units0/Mob00.h"
#include "arena/Units0/PhaseTimer.h"

namespace Units0 {

/// Walks, sinks out of sight, and comes up again somewhere else.
class Mob41 final : public Mob00 {
public:
    explicit Mob41(const Params& params);

private:
    enum class Phase { walk, hide, vanish, show };

    void update(platform::Millis dt) override;
    void nextPhase();
    void walk();
    void hide();
    void vanish();
    void show();

    Phase phase = Phase::walk;
    PhaseTimer timer;
};

} // namespace Units0
