#pragma once

#include "platform/Platform.h"
#include "title/Homes/Walk.h"

namespace Homes {

/// Walks a trail of fading footprints over the title, again and again. Its owner starts it when the title waits
/// for a tap, and ends it when the title hides.
class Footstep : public platform::Owner {
public:
    /// Registers the footprints' pictures, which the game's start-up leaves out.
    static void addSheet();

    /// Ends the last walk, and starts the next after a short wait.
    void startPlay();
    void endPlay();

private:
    static constexpr int styleCount = 10;
    static constexpr platform::Millis gap = 800ms; ///< From one print to the next.

    void showSelf();
    void addPrint(const Print& print);

    int seq = platform::random(1, styleCount); ///< The style of all its walks.
    std::vector<platform::Sprite> images;
    platform::Animation nextStep;
};

} // namespace Homes
