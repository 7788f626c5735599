#pragma once

#include "platform/Platform.h"

namespace Commons {

/// The backdrop that all boards share: a grey layer over the screen, with a panel in its middle.
class Cover : public platform::Owner {
public:
    static constexpr std::string_view key = "cover";

    Cover();

    /// Raises the backdrop. The grey layer fades in, but vanishes at once, as the panel does both ways.
    void setCoverVisible(bool isShown, platform::Millis time = 500ms, double alpha = 0.9) const;

private:
    platform::Rect cover;
    platform::Image base; ///< The panel.
};

} // namespace Commons
