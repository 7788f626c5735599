#pragma once

#include <bitset>
#include <vector>

namespace Units0 {

/// The headings that are open to a unit, as 36 sectors of ten degrees. Sector 1 starts at +x.
class Sectors {
public:
    static constexpr int count = 36;
    static constexpr double contactSpread = 90;

    void clear() { blocked.reset(); }

    /// Blocks the headings within `spread` degrees of an angle in radians, and one more sector on the low side.
    void remove(double angle, double spread = contactSpread);

    /// Their numbers, rising.
    std::vector<int> free() const;

    /// In degrees.
    static double centreOf(int sector) { return (sector - 0.5) * width; }

private:
    static constexpr double width = 360.0 / count;

    void block(int first, int last);

    std::bitset<count> blocked;
};

} // namespace Units0
