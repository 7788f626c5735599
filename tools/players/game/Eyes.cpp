#include "players/game/Eyes.h"

#include <stdexcept>

namespace players::game {

using namespace platform;

namespace {

/// The longest frame that a battle takes at full speed, and so the cheapest.
constexpr Millis frame = 20ms;
constexpr Millis patience = 60s;

} // namespace

drive::Look Eyes::glance() {
    drive::Look look = game.look();
    wait(reaction);
    return look;
}

drive::Seen Eyes::waitFor(std::string_view sequence) {
    for (const Millis end = game.time() + patience; game.time() < end;) {
        if (const auto seen = glance().sprite(sequence)) {
            return *seen;
        }
    }
    throw std::runtime_error("the player waited in vain for \"" + std::string(sequence) + "\" in " + game.scene());
}

void Eyes::wait(Millis time) {
    game.run(time, frame);
}

} // namespace players::game
