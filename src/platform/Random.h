#pragma once

#include <cstdint>

namespace platform {

/// A small generator (SplitMix64) that gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Uniform over the closed range; `lowest` when the range is empty.
    int between(int lowest, int highest);

private:
    std::uint64_t next();

    std::uint64_t state;
};

} // namespace platform
