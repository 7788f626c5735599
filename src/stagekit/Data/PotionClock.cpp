#include "stagekit/Data/PotionClock.h"

#include <algorithm>

namespace Data {

using platform::Value;

PotionClock PotionClock::read(Mending stored, Seconds now) {
    const auto latest = static_cast<double>(now.count());
    // A start after now was stored before the clock was set back, and is no value the game never writes.
    const double start = std::min(stored.number("since", 0).value_or(latest), latest);

    PotionClock clock;
    clock.stock = stored.whole("count", 0, capacity).value_or(capacity);
    clock.brewStart = Seconds(static_cast<Seconds::rep>(start));
    return clock;
}

Value PotionClock::writtenOver(Value stored) const {
    return stored.set("count", stock).set("since", std::int64_t{brewStart.count()});
}

void PotionClock::advance(Seconds now) {
    if (stock == capacity) {
        return;
    }
    brewStart = std::min(brewStart, now);
    const auto done = std::min<Seconds::rep>((now - brewStart) / brewTime, capacity - stock);
    stock += static_cast<int>(done);
    brewStart += done * brewTime;
}

void PotionClock::spend(Seconds now) {
    advance(now);
    if (stock == capacity) {
        brewStart = now;
    }
    stock = std::max(stock - 1, 0);
}

} // namespace Data
