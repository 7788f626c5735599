#pragma once

#include "arena/Games/UnitManager1.h"
#include "support/WidgetBench.h"

namespace support {

/// A unit manager without a scene, on which a test places mobs and steers the player itself.
class ArenaBench : public WidgetBench, private Units0::Steering {
public:
    /// A divisor of every phase, so that times come out even.
    static constexpr platform::Millis dt = 10ms;

    explicit ArenaBench(std::vector<platform::Box> blocks = {}, drive::DeviceTraits traits = {});

    /// A mob of a class, in the look of the creature that has it in the game, or else of the first.
    Units0::Mob00& add(int classNumber);
    Units0::Mob00& add(int classNumber, platform::Point at);
    Units0::Mob00& addFrozen(platform::Point at);

    /// Frames of play, with their animations.
    void play(platform::Millis time);
    /// Plays until something holds, and returns how long that took. Fails the test when it does not come.
    platform::Millis playUntil(const std::function<bool()>& isDone);
    /// Plays one frame, and returns how far a unit went.
    platform::Point stepOf(const Units0::Unit02& unit);

    Units0::User01& player() { return units->getPlayer(); }
    std::vector<drive::Seen> pictures(const std::string& sheet) const;
    /// What the counter's boxes show, from the left, as a player sees them on a white ground: 'o' lit,
    /// '.' unlit, ' ' no box, '?' anything else.
    std::string counterLights() const;

    std::optional<Games::UIManager1> ui;
    std::optional<Games::UnitManager1> units;
    std::optional<platform::Point> finger;

private:
    void update() override {}
    std::optional<double> getUnitArrow() const override { return std::nullopt; }
    std::optional<platform::Point> getTarget() const override { return finger; }
};

inline platform::Point centreOf(const Units0::Unit02& unit) {
    return unit.getUnitProperty().centre;
}

} // namespace support
