#pragma once

#include "arena/Units0/Mob00.h"
#include "arena/Units0/PhaseTimer.h"

namespace Units0 {

/// A spider: it faces the way it walks, and stops now and then to lay a web.
class Mob72 final : public Mob00 {
public:
    explicit Mob72(const Params& params);

private:
    void update(platform::Millis dt) override;
    void doCollided() override;
    void walk();
    void stop();
    void faceAhead() const;

    bool isWalking = true;
    PhaseTimer timer;
};

} // namespace Units0
