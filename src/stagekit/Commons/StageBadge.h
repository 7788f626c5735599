#pragma once

#include "hub/Commons/Level.h"
#include "stagekit/Commons/Screen.h"

namespace Commons {

/// The level badge of the stage design. It shows the stage, and wears a star to which a battle's stars fly.
class StageBadge final : public Level {
public:
    static constexpr std::string_view key = "level";

    struct Pos {
        platform::Box image; ///< The star.
    };

    StageBadge();

    /// It shows everywhere but in the battle, where the timer has its place until the result.
    void startPlay(Region region);
    void refresh() { reloadData(); }

    const Pos pos;
};

} // namespace Commons
