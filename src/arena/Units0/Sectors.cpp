/*
 * Keeps a set of blocked headings, one bit for each sector; sectors count from 1 and bits from 0.
 */
#include "arena/Units0/Sectors.h"

#include "arena/Units0/Geometry.h"

#include <algorithm>

namespace Units0 {

void Sectors::remove(double angle, double spread) {
    const double low = getNormalDegree(platform::degrees(angle) - spread);
    const double high = getNormalDegree(platform::degrees(angle) + spread);
    const int first = static_cast<int>(std::floor(low / width));
    const int last = static_cast<int>(std::ceil(high / width));
    // A range across +x wraps: heading 0 with a spread of 90 runs from 270 to 90, so sectors 27 to
    // 36 and 1 to 9 are blocked.
    if (low < high) {
        block(first, last);
    } else {
        block(first, count);
        block(1, last);
    }
}

std::vector<int> Sectors::free() const {
    std::vector<int> sectors;
    for (int sector = 1; sector <= count; ++sector) {
        if (!blocked.test(sector - 1)) {
            sectors.push_back(sector);
        }
    }
    return sectors;
}

void Sectors::block(int first, int last) {
    // A low end under ten degrees gives sector 0, which has no bit.
    for (int sector = std::max(first, 1); sector <= last; ++sector) {
        blocked.set(sector - 1);
    }
}

} // namespace Units0
