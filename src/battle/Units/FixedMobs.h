#pragma once

#include "battle/Games/UnitManager.h"
#include "battle/Units/Mob3.h"

namespace Units {

enum class Edges { stop, wrap };
enum class Blocks { stop, pass };

/// A kind of mob whose rules for edges and blocks are its own, whatever its table row says.
template <class Kind, Edges edges, Blocks blocks> class FixedMob final : public Kind {
public:
    using Kind::Kind;

private:
    /// Edges come first here, so a mob that wraps into a block is pushed out of it in the same step.
    void checkPos() override {
        const Games::UnitManager& units = this->engine;
        this->pos = edges == Edges::stop ? units.checkBoundary(this->disc(), *this) : units.checkFrame(this->disc());
        const Games::CellRange covered = units.mapManager.getCollideTiles(this->pos, this->size);
        if (blocks == Blocks::stop) {
            this->pos = units.checkTiles(this->disc(), *this);
        }
        this->checkPosIndex(covered);
    }
};

// The first digit is the rule, and the second the kind.
using Mob11 = FixedMob<Mob1, Edges::stop, Blocks::pass>;
using Mob12 = FixedMob<Mob2, Edges::stop, Blocks::pass>;
using Mob13 = FixedMob<Mob3, Edges::stop, Blocks::pass>;
using Mob21 = FixedMob<Mob1, Edges::wrap, Blocks::stop>;
using Mob22 = FixedMob<Mob2, Edges::wrap, Blocks::stop>;
using Mob23 = FixedMob<Mob3, Edges::wrap, Blocks::stop>;
using Mob31 = FixedMob<Mob1, Edges::wrap, Blocks::pass>;
using Mob32 = FixedMob<Mob2, Edges::wrap, Blocks::pass>;
using Mob33 = FixedMob<Mob3, Edges::wrap, Blocks::pass>;

} // namespace Units
