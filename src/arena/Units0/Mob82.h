#pragma once

#include "arena/Units0/Mob00.h"

namespace Units0 {

/// Has a life bar, which each frame of the player's touch wears down. It freezes once that is empty.
class Mob82 final : public Mob00 {
public:
    explicit Mob82(const Params& params);

    void setFrozen(bool isFreezing) override;

private:
    static constexpr int fullLife = 30;

    void updateSpecial(platform::Millis dt) override;
    void doUnfrozen() override;
    void setLife(int points);

    platform::Group gauge;
    platform::Rect bar;
    int life = fullLife;
};

} // namespace Units0
