#pragma once

#include "battle/Units0/Unit.h"

namespace Units0::early {

/// Walks along the pad's heading while the pad steers.
class User : public Unit {
public:
    using Unit::Unit;

    void update(platform::Millis dt) override;

private:
    void checkArrow() override;

    bool isMove = false;
};

/// A player's unit that keeps no record of its contacts, and can be hidden and marked as hit.
class Unit01 final : public User {
public:
    using User::User;

    void addCollideArrow(Games::Direction /*contact*/) override {}

    const Games::Disc& getUnitProperty() const { return body; }
    void setVisible(bool isShown) const { image.setVisible(isShown); }
    void setHit(bool isNowHit) { hit = isNowHit; }
    bool isHit() const { return hit; }

private:
    bool hit = false;
};

} // namespace Units0::early
