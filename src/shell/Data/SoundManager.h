#pragma once

#include "platform/Audio.h"
#include "platform/Owner.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

/// Loads the sound effects, and plays them by key while the player's sound option is on.
class SoundManager : public platform::Owner {
public:
    static constexpr std::string_view key = "soundManager";

    /// The keys from `name` + `first` to `name` + `count`.
    struct Family {
        std::string name;
        int count = 1;
        int first = 1; ///< Above 1 when the earlier keys are in another group.
    };

    /// Loads the main game's sounds. It may be made before the player's options are read, so it stays silent
    /// until `refreshOption`.
    SoundManager();

    /// Plays `loops` + 1 times. Returns the channel that it found, or -1 when it was given one or nothing plays.
    int sound(std::string_view soundKey, std::optional<int> channel = std::nullopt, int loops = 0) const;
    void refreshOption();

    /// Loads sounds from the folder `group` of "Res/Sounds/". A key that is loaded again takes the new sound.
    void addGroup(std::string_view group, const std::vector<Family>& families);

    // The stage design's sets.
    void initStages();
    void initShops();
    void initHomes();

private:
    std::map<std::string, platform::SoundId, std::less<>> sounds;
    bool isSound = false;
};

} // namespace Data
