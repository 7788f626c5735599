#pragma once

#include "arena/Units0/Steering.h"
#include "platform/Platform.h"

namespace Games {

class GameManager1;

/// What the arena's two input managers share: the ground, which takes every touch and passes it on by the
/// battle's status, and the pause face.
class ArenaControls : public platform::Owner {
public:
    /// Paints a new ground and starts listening.
    virtual void startPlay();
    void endPlay();

    /// Play stops or is interrupted: what the finger has done so far steers no more.
    virtual void dropSteering() = 0;
    virtual Units0::Steering& getPointer() = 0;

protected:
    ArenaControls(GameManager1& engine, platform::Group unitGroup);

    /// Gets every touch, in any status, before it is passed on; but not one that began on the pause face during play.
    virtual void touchListener(const platform::Touch& touch) = 0;
    bool isPlaying() const;

private:
    void route(const platform::Touch& touch);
    static bool isOnPause(platform::Point point);
    void checkPause(const platform::Touch& touch) const;
    void checkStartTap(const platform::Touch& touch);

    GameManager1& engine;
    platform::Rect base;
    bool isStartTap = false;   ///< A touch has begun while the battle waited for one.
    bool isPauseTouch = false; ///< The finger that is down began on the pause face during play.
};

} // namespace Games
