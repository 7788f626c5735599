#pragma once

#include "battle/Units/Tile.h"

namespace Units0::early {

/// A tile of the arena's ring that shows a block as a covered mine, and labels its cell: "12,7:0".
class Tile final : public Units::Tile {
public:
    Tile(const Games::MapManager& engine, Data::Cell slot);

private:
    void updateImages() override;

    platform::Text index;
};

} // namespace Units0::early
