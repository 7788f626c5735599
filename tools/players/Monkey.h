#pragma once

#include "drive/Harness.h"
#include "platform/Random.h"

#include <map>
#include <string>
#include <vector>

namespace players {

/// Does anything at all, as lines of the driver's language: touches with several fingers, keys, system and ad
/// events, and frames of odd lengths. Most of its touches aim at something that is drawn.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    /// One gesture or event, and a wait after it.
    std::vector<std::string> nextMove(const drive::Look& look, const platform::Box& screen);

private:
    bool chance(int percent) { return random.between(1, 100) <= percent; }
    template <class Item> Item oneOf(std::initializer_list<Item> items) {
        return items.begin()[random.between(0, static_cast<int>(items.size()) - 1)];
    }

    platform::Point aim(const drive::Look& look, const platform::Box& screen);
    std::string moveFinger(platform::Point target, const platform::Box& screen);
    std::vector<std::string> liftFingers();
    std::string wait();

    platform::Random random;
    std::map<int, platform::Point> fingers; ///< Those that are down.
};

} // namespace players
