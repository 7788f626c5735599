#pragma once

#include "battle/Games/Contact.h"
#include "battle/Games/MapManager.h"
#include "battle/Games/Status.h"
#include "battle/Units/Arrows.h"
#include "battle/Units/Owned.h"

namespace Games {
class UnitManager;
}

namespace Units {

/// Something that walks through the arena and can freeze. As it stands it walks like a mob: straight on until a
/// contact turns it, thawing every other mob that it touches.
class Unit : public Games::Collider {
public:
    struct Params {
        Games::UnitManager& engine;
        Data::Cell cell;
        double size; ///< Half its width.
    };

    explicit Unit(const Params& params);

    virtual void update(platform::Millis dt);
    virtual void setFrozen(bool isFreezing);
    /// An item has started or ended.
    virtual void setStatus(Games::Item /*item*/, Games::ItemStatus /*status*/) {}
    void addCollideArrow(Games::Direction contact) override;

    /// The result phase begins: it picks a diagonal to leave by.
    virtual void resultStatus();
    /// It runs off through everything, and drops its fruit at the rim if it is frozen.
    virtual void updateResult(platform::Millis dt);

    platform::Point position() const { return pos; }
    /// Where it started, or for a mob that counts cells, the last one that it lay wholly within.
    Data::Cell cell() const { return lastCell; }
    /// In radians, within (-pi, pi].
    double heading() const { return arrow; }
    Games::Square square() const { return {pos, size}; }
    Games::Disc disc() const { return {pos, size}; }
    bool isAlive() const { return alive; }
    bool isFrozen() const { return frozen; }
    virtual bool isShield() const { return false; }

protected:
    // The steps of `update`, in their order.
    virtual void moveUnit(platform::Millis dt);
    /// Blocks, then edges, then `checkPosIndex`.
    virtual void checkPos();
    /// It has come to cover these cells.
    virtual void checkPosIndex(const Games::CellRange& /*covered*/) {}
    virtual void checkUnits();
    virtual void checkArrow();
    virtual void updateImages();
    virtual void updateTimer(platform::Millis /*dt*/) {}

    /// The headings of its kind.
    virtual const Compass& compass() const { return eightWays; }
    /// Takes one of them.
    virtual void setArrowIndex(int index);
    /// Whether it thaws a frozen mob from where it stands, without touching it.
    virtual bool isInRange(const Unit& /*other*/) const { return false; }
    /// What missions know it by.
    virtual std::optional<int> seq() const { return std::nullopt; }

    int getNextArrow() const { return arrows.draw(); }
    void clearArrows();
    /// Turns to an angle in radians, and faces that way.
    void setArrow(double angle);
    /// Steps out of an obstacle that it overlaps, and returns the contact.
    std::optional<Games::Direction> pushOutOf(const Games::Square& obstacle);
    /// Shows the state, without any effect.
    void showFrozen(bool isFreezing);

    Games::UnitManager& engine;
    const double size;
    Data::Cell lastCell;
    platform::Point pos;
    double speed; ///< Units a millisecond.
    bool isStoppedByBlocks = true;
    bool isStoppedByEdges = true;       ///< Otherwise it leaves by one edge and comes back by the other.
    Arrows arrows = eightWays.headings; ///< The headings that no contact of this frame forbids.
    bool isCollided = false;

    Owned<platform::Group> images; ///< They move and spin together.
    platform::Sprite image;
    platform::Sprite ice;

private:
    void face(bool isLeft) const;

    double arrow = 0;
    Games::Direction exit = Games::Direction::downRight;
    bool alive = true;
    bool frozen = false;
};

} // namespace Units
