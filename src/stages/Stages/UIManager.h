#pragma once

#include "platform/Platform.h"
#include "stages/Stages/InfoBoard.h"

namespace Stages {

/// What surrounds the stage strip: the counters, the info board, the pulsing ring and the level-up's stars.
class UIManager : public platform::Owner {
public:
    explicit UIManager(platform::Group baseGroup);

    void startPlay();
    void endPlay() const;
    /// The counters take the new stage, and stars rush in to a ticking that speeds up.
    void levelUp() const;

    InfoBoard& infoBoard() { return board; }

private:
    void effectBase1() const;
    void showStarEffect() const;

    platform::Image base1;
    double restScale;
    InfoBoard board;
};

} // namespace Stages
