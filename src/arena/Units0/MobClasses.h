#pragma once

#include "arena/Units0/Mob00.h"

#include <memory>

namespace Units0 {

/// Makes a mob by the `class` of the mob table. Throws `std::out_of_range` for a number that no class has.
std::unique_ptr<Mob00> makeMob(int classNumber, const Mob00::Params& params);

} // namespace Units0
