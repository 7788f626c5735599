#pragma once

#include "arena/Units0/Mob00.h"

namespace Units0 {

/// Has no special move.
class Mob1 final : public Mob00 {
public:
    explicit Mob1(const Params& params);
};

} // namespace Units0
