#include "arena/Units0/Mob1.h"

#include "arena/Units0/Chance.h"

namespace Units0 {

Mob1::Mob1(const Params& params) : Mob00(params) {
    // Each starts its walk a little late, so that they do not march in step.
    platform::animate(sprite.pause()).over(randomTime(1ms, 300ms)).then(*this, [this] { sprite.play(); });
}

} // namespace Units0
