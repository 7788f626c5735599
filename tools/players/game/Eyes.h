#pragma once

#include "drive/Harness.h"

/// A make-believe player of the main game, who knows only what the default device's screen shows.
namespace players::game {

using namespace std::chrono_literals;

inline constexpr platform::Box screen{320, 320, 1136, 640};

/// Lets time pass, and hands out no picture of the screen that is newer than the reaction time.
class Eyes {
public:
    static constexpr platform::Millis reaction = 200ms;

    explicit Eyes(drive::Harness& game) : game(game) {}

    /// Looks, and takes the reaction time over it.
    drive::Look glance();
    /// Glances until a sprite of that sequence shows. Throws `std::runtime_error` when none comes.
    drive::Seen waitFor(std::string_view sequence);
    void wait(platform::Millis time);

private:
    drive::Harness& game;
};

} // namespace players::game
