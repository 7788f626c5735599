#pragma once

#include "battle/Games/Effects.h"
#include "battle/Games/MapManager.h"
#include "battle/Games/Pad.h"
#include "battle/Games/Scorekeeper.h"
#include "battle/Units/Fruit.h"
#include "battle/Units/Ice.h"
#include "battle/Units/Shot.h"
#include "battle/Units/User.h"

#include <span>

namespace Games {

/// Owns and moves everything in the arena: the character, the mobs, their shots and ice blocks, and the fruit.
class UnitManager {
public:
    template <class Thing> using List = std::vector<std::unique_ptr<Thing>>;
    template <class Thing> using View = std::span<const std::unique_ptr<Thing>>;

    UnitManager(const MapManager& mapManager, const Pad& pad, Scorekeeper& scorekeeper);

    /// Places the character and the level's mobs. The arena has been started before.
    void startPlay(const Data::MapRow& level);
    void update(platform::Millis dt);
    void updateResult(platform::Millis dt);
    void setStatus(Status status);
    void endPlay();

    /// Tells every unit that an item has started or ended.
    void setStatus(Item item, ItemStatus status);

    /// Adds a mob of the class that its table row names.
    void addMob(int id);
    /// Adds a mob of any class: `addUnit<Mob2>(getStartPos(), row)`.
    template <class Kind, class... Args> Kind& addUnit(Data::Cell cell, Args&&... args) {
        static_assert(!std::is_same_v<Kind, Units::User>, "the character is placed by startPlay");
        auto unit = std::make_unique<Kind>(Units::Unit::Params{*this, cell, size}, std::forward<Args>(args)...);
        Kind& added = *unit;
        mobs.push_back(std::move(unit));
        return added;
    }
    /// A random free cell, away from the character, on which no unit has started.
    Data::Cell getStartPos() const;

    /// A volley along the four axes.
    void addShot(platform::Point at);
    void addMine(platform::Point at);
    /// A frozen mob has left the arena. `seq` is what missions know it by, if anything.
    void addFruit(platform::Point at, Direction exit, std::optional<int> seq);

    // Each of these returns where the mover ends up.

    /// Pushed out of the blocks that it overlaps.
    platform::Point checkTiles(Disc mover, Collider& collider) const;
    /// Kept inside the arena.
    platform::Point checkBoundary(const Disc& mover, Collider& collider) const;
    /// Once wholly outside the arena, put outside its opposite edge.
    platform::Point checkFrame(const Disc& mover) const;
    /// Held just outside the arena; nothing while it has not got that far.
    std::optional<platform::Point> checkResult(const Disc& mover) const;

    /// The character, from `startPlay` to `endPlay`; asked for at any other time, it throws.
    Units::User& getUser() const;
    platform::Point getUserPos() const { return getUser().position(); }
    View<Units::Unit> getMobs() const { return mobs; }
    View<Units::Ice> getIces() const { return ices; }
    View<Units::Fruit> getFruits() const { return fruits; }
    Effects& effects() { return arenaEffects; }

    const MapManager& mapManager;
    const Pad& pad;
    Scorekeeper& scorekeeper;
    const platform::Group group;

private:
    void resultStatus();
    void showResultStatus();
    /// Whether the character or a mob started on the cell.
    bool isTaken(Data::Cell cell) const;
    /// The character first, if there is one, then the mobs in their order.
    template <class Visit> void forEachUnit(Visit visit) const {
        if (user) {
            visit(*user);
        }
        for (const auto& mob : mobs) {
            visit(*mob);
        }
    }

    Effects arenaEffects;
    double size;
    std::unique_ptr<Units::User> user;
    List<Units::Unit> mobs;
    List<Units::Shot> shots;
    List<Units::Ice> ices;
    List<Units::Fruit> fruits;
};

} // namespace Games
