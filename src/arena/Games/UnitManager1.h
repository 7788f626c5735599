#pragma once

#include "arena/Games/Terrain.h"
#include "arena/Games/UIManager1.h"
#include "arena/Units0/Mob00.h"
#include "arena/Units0/Spark.h"
#include "arena/Units0/User01.h"
#include "arena/Units0/Web.h"

#include <list>

namespace Games {

using Units0::allObstacles;
using Units0::Obstacle;

/// Owns everything that moves in the arena, and holds the rules by which those things meet.
class UnitManager1 final : public platform::Owner, public Units0::ArenaHost {
public:
    UnitManager1(Commons::Screen& engine, platform::Group unitGroup, UIManager1& uiManager, Units0::Steering& pointer);

    /// Makes the player. The mobs follow through `addMob`.
    void startPlay(int stageNumber, std::vector<platform::Box> blocks);
    void addMob(std::unique_ptr<Units0::Mob00> mob) { mobs.push_back(std::move(mob)); }
    void endPlay();

    /// One frame of play. Sets the battle to "result" when every mob is frozen.
    void update(platform::Millis dt);
    /// Play is over: saves its pay, and clears the air of sparks.
    void startResult();
    /// Sends the mobs off one by one, and sets the battle to "coin" when the last has arrived.
    void updateResult(platform::Millis dt);

    GameUIs::Counter::Score getScore() const;
    int getStage() const override { return stage; }
    Units0::User01& getPlayer() { return player.value(); }
    platform::Point getPlayerCentre() const override { return player.value().getUnitProperty().centre; }

    // What the units ask.
    platform::Group getGroup() const override { return group; }
    Units0::UnitProperty getUnitProperty(int unitid, int unitType) const override;
    /// The map's centre for the player; for a mob a free point, far from there if one can be found.
    platform::Point getUnitStartPoint(double size, int unitid) const override;
    platform::Point getFreePoint(double size) const override;

    bool checkCollide(Obstacle kind, Units0::Unit02& tester) override;
    SparkOutcome checkSpark(const Units0::Circle& spark) override;
    bool checkFrozen(const Units0::Circle& reach) const override;
    void thawFrozen(const Units0::Circle& reach) override;
    bool isInWeb(platform::Point point) const override;

    void addSpark(const Units0::Circle& shooter, Units0::Direction arrow) override {
        sparks.emplace_back(*this, shooter, arrow);
    }
    void addWeb(platform::Point at, double size) override { webs.emplace_back(group, at, size); }

private:
    void updateHazards(platform::Millis dt);
    void saveResult() const;
    Collision collideMobs(const Units0::Unit02& tester);
    platform::Point getRandomPos(double size) const;
    bool isFree(const Units0::Circle& circle) const;

    Commons::Screen& engine;
    platform::Group group;
    UIManager1& uiManager;
    Units0::Steering& pointer;

    int stage = 1;
    Terrain terrain;
    std::optional<Units0::User01> player;
    std::vector<std::unique_ptr<Units0::Mob00>> mobs;
    std::list<Units0::Web> webs;
    std::list<Units0::Spark> sparks;

    int count = 0;           ///< The frozen mobs that the counter shows.
    std::size_t sentOff = 0; ///< The mobs whose flight has started.
    Units0::PhaseTimer resultPace;
};

} // namespace Games
