#pragma once

#include "arena/Units0/Mob00.h"

namespace Units0 {

/// A ghost: it fades in and out, and passes through blocks.
class Mob2 final : public Mob00 {
public:
    explicit Mob2(const Params& params);

private:
    bool isStoppedByBlocks() const override { return false; }
    void doFrozen() override;
    void doUnfrozen() override;
    void startBlink();

    platform::Animation blink;
};

} // namespace Units0
