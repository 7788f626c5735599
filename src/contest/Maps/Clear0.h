#pragma once

namespace Maps {

/// Sweeps an entrant's figure across the screen, from right to left. The figure removes itself, so this
/// object need not be kept.
class Clear0 {
public:
    explicit Clear0(int unitType);
};

} // namespace Maps
