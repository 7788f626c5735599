#pragma once

namespace Commons {

/// One axis of a pool of recycled tiles: which of its lines (columns, or rows), numbered from 1, is at
/// either end. The others follow on in a ring.
class RingEnds {
public:
    explicit RingEnds(int count) : count(count) {}

    int first() const { return lowest; }
    int last() const { return lowest == 1 ? count : lowest - 1; }

    /// Moves the pool's window by `steps` lines, towards higher numbers when positive. For each step the line
    /// that has fallen out jumps to the other end: `jump` gets its number, and +1 or -1 for the way it goes.
    template <class Jump> void advance(int steps, Jump jump) {
        for (; steps > 0; --steps) {
            jump(first(), +1);
            lowest = lowest % count + 1;
        }
        for (; steps < 0; ++steps) {
            jump(last(), -1);
            lowest = last();
        }
    }

private:
    int count;
    int lowest = 1;
};

} // namespace Commons
