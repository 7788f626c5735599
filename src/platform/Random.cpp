#include "platform/Random.h"

namespace platform {

int Random::between(int lowest, int highest) {
    if (highest <= lowest) {
        return lowest;
    }
    // With 64 bits against a range of at most 32, the remainder's bias is far too small to show.
    const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(next() % count));
}

std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace platform
