#pragma once

#include "battle/Games/Stopwatch.h"
#include "battle/Units/Unit.h"

namespace Units {

/// The wandering mob, and the base of the other kinds. It takes eight loose headings, and turns after a contact or
/// a run of some cells. Its speed, its look and its abilities come from its table row.
class Mob1 : public Unit {
public:
    Mob1(const Params& params, const Data::MobRow& mobid);

    void setStatus(Games::Item item, Games::ItemStatus status) override;
    bool isShield() const override { return isShieldUp; }

protected:
    void moveUnit(platform::Millis dt) override;
    void checkPosIndex(const Games::CellRange& covered) override;
    void checkArrow() override;
    void updateTimer(platform::Millis dt) override;
    void setArrowIndex(int index) override;
    bool isInRange(const Unit& other) const override;
    std::optional<int> seq() const override { return mobid.seq; }

    /// Sets off exactly on a heading, for at least `shortest` cells.
    void startRun(int index, int shortest);
    bool isArrived() const { return count <= 0; }

private:
    void drawCount(int shortest);

    Data::MobRow mobid;
    int count = 0; ///< The cells left to enter before the next turn.

    bool isShieldUp = false;
    bool isRangeLit = false; ///< The ring's flash, which is only a sign.
    platform::Sprite shield; ///< Shown while the shield is up.
    platform::Sprite range;
    Games::Stopwatch shieldTimer{5000ms};
    Games::Stopwatch attackTimer{10000ms};
    Games::Stopwatch mineTimer{8000ms};
    Games::Stopwatch rangeTimer{1000ms};
};

} // namespace Units
