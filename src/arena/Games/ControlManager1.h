#pragma once

#include "arena/Games/ArenaControls.h"
#include "arena/Units0/Pointer.h"

namespace Games {

/// The input of a battle that is steered by the finger or the floating pad.
class ControlManager1 final : public ArenaControls {
public:
    ControlManager1(GameManager1& engine, platform::Group unitGroup) : ArenaControls(engine, unitGroup) {}

    void startPlay() override;
    void dropSteering() override;
    Units0::Steering& getPointer() override { return pointer; }

private:
    void touchListener(const platform::Touch& touch) override;

    Units0::Pointer pointer;
};

} // namespace Games
