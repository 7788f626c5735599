#pragma once

#include "workbench/SwarmPlan.h"

namespace workbench {

/// Animated sprites and nothing else, for measuring what the platform's layers cost.
void startSwarm(const SwarmPlan& plan);

} // namespace workbench
