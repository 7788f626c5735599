#pragma once

#include "platform/Platform.h"

#include <string_view>

namespace Games {

/// The arena's passing sights and sounds. Every picture removes itself, and what many units can set off at once
/// is held back by a cool-down.
class Effects {
public:
    explicit Effects(platform::Group group) : group(group) {}

    /// A burst of flakes with its sound: a small one for freezing, a large one for thawing.
    void effectFrozen(bool isFreezing, platform::Point at, double size);
    void soundShot() { shot.trigger(); }
    void addTrace(platform::Point at, double size) const;
    /// It flies roughly towards `angle`, in degrees.
    void addSpark(platform::Point at, double angle, double size) const;

    /// Runs the cool-downs.
    void update(platform::Millis dt);

private:
    class CooledSound {
    public:
        explicit CooledSound(std::string_view key) : key(key) {}

        /// Plays and returns true, unless it has played a moment ago.
        bool trigger();
        void update(platform::Millis dt);

    private:
        std::string_view key;
        platform::Millis left{};
    };

    platform::Sprite newFlake(platform::Point at, double scale) const;

    platform::Group group;
    CooledSound frozen{"frozen1"};
    CooledSound unfrozen{"unfrozen1"};
    CooledSound shot{"shot1"};
};

} // namespace Games
