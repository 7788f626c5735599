#pragma once

#include "arena/Games/ArenaControls.h"
#include "arena/Units0/Pointer2.h"

namespace Games {

/// The input of a battle that is steered by dragging anywhere on the screen.
class ControlManager2 final : public ArenaControls {
public:
    ControlManager2(GameManager1& engine, platform::Group unitGroup) : ArenaControls(engine, unitGroup) {}

    void dropSteering() override;
    Units0::Steering& getPointer() override { return pointer; }

private:
    void touchListener(const platform::Touch& touch) override;

    Units0::Pointer2 pointer;
    bool isHeld = false; ///< A touch that began during play is still down.
};

} // namespace Games
