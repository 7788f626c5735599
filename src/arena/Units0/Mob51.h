#pragma once

#include "arena/Units0/Mob11.h"

namespace Units0 {

/// Scurries about in a panic while the player is near.
class Mob51 final : public Mob11 {
public:
    using Mob11::Mob11;

private:
    void updateSpecial(platform::Millis dt) override;
};

} // namespace Units0
