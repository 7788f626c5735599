#pragma once

#include "drive/Harness.h"
#include "players/Monkey.h"

#include <iosfwd>
#include <optional>
#include <set>

namespace players {

/// Lets a `Monkey` loose on a program, restarts it now and then, and watches for what must never happen: an
/// escaped exception, a missing sound or sprite, a negative stock or coin total, a state that cannot be left,
/// and objects or animations that pile up.
class RandomPlay {
public:
    /// The seed also chooses the device. Each command goes to `script` before it is carried out, so the script
    /// is whole even when the process dies.
    RandomPlay(shell::Program program, backend::ResourceFolder& resources, std::uint64_t seed, std::ostream& script);

    /// The driver's options for the same device, on which the script gives the same run.
    std::string driverOptions() const;

    /// Plays on for that much game time. Returns the first fault.
    std::optional<std::string> play(platform::Millis time);

    int sceneChanges() const { return changes; }

private:
    /// Tells growth from noise: the lowest count of each period must not rise again and again.
    struct Floor {
        std::size_t lowest = SIZE_MAX;
        std::size_t previous = SIZE_MAX;
        int rises = 0;

        void endPeriod(bool isExcused);
    };

    void execute(const std::string& line);
    void restart();
    std::optional<std::string> findFault(const drive::Look& look);
    std::optional<std::string> findNegativeSave() const;

    platform::Random random;
    drive::DeviceTraits traits;
    drive::Harness game;
    Monkey monkey;
    std::ostream& script;

    std::string scene;
    std::vector<drive::Seen> lastSeen;
    std::set<std::string> scenesShown; ///< Since the start.
    int excusedPeriods = 0;            ///< Whose rise does not count.
    int changes = 0;
    bool hasLeftFirstScreen = false;
    platform::Millis lastProgress{};
    platform::Millis nextRestart{};
    platform::Millis periodEnd{};
    Floor objects;
    Floor animations;
};

} // namespace players
