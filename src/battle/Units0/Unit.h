#pragma once

#include "battle/Units/Unit.h"

/// The battle's simplest units, which know nothing of freezing, items or the result phase. The stage design's
/// arena has classes of the same names in `Units0`, hence the inner namespace.
namespace Units0::early {

/// Walks at one speed until an edge or a block turns it. It passes through other units.
class Unit : public Games::Collider {
public:
    using Params = Units::Unit::Params;

    explicit Unit(const Params& params);

    virtual void update(platform::Millis dt);
    void addCollideArrow(Games::Direction contact) override;

    platform::Point position() const { return body.centre; }

protected:
    void moveUnit(platform::Millis dt);
    virtual void checkArrow();
    /// In radians. The picture is never mirrored.
    void setArrow(double angle) { arrow = angle; }
    void updateImages() const { image.setPosition(body.centre); }

    const Games::UnitManager& engine;
    Games::Disc body;
    Units::Owned<platform::Sprite> image;

private:
    double arrow = 0;
    Units::Arrows arrows; ///< The headings that no contact of this update forbids.
    bool isCollided = false;
};

/// The same unit in the role of a mob.
class Mob01 final : public Unit {
public:
    using Unit::Unit;
};

} // namespace Units0::early
