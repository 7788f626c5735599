#pragma once

#include "battle/Games/BlockMap.h"
#include "battle/Units/Tile.h"
#include "shell/Commons/TilePool.h"
#include "shell/Data/Records.h"

namespace Games {

/// The cells from `first` to `last`, both included. It is empty for something outside the arena.
struct CellRange {
    Data::Cell first;
    Data::Cell last;

    CellRange within(const Data::Grid& grid) const;
};

/// The arena: its floor and blocks, its geometry, and the camera that follows the character over it.
class MapManager {
public:
    struct Pos {
        Data::Grid maps;     ///< The arena's cells.
        Data::LayoutBox map; ///< Its bounds.
        Data::Grid tile;     ///< The ring of tiles, a little larger than the screen.
    };

    /// `unitGroup` is the layer that the camera moves.
    explicit MapManager(platform::Group unitGroup, Units::Tile::Make makeTile = Units::Tile::make<Units::Tile>);

    /// Scatters the level's blocks and centres the camera.
    void startPlay(const Data::MapRow& level);
    /// The same with given blocks, shown as the frame `blockSeq` of the block sequence.
    void startPlay(const BlockMap& blocks, int blockSeq);
    /// Shows `head` in the middle of the screen, as far as the arena's edges allow.
    void update(platform::Point head);

    /// The cell's centre, for cells beyond the arena too.
    platform::Point getPosOfTile(Data::Cell cell) const { return pos.map.centre() + pos.maps.offsetOf(cell); }
    /// The nearest cell, which may lie beyond the arena.
    Data::Cell getTileFromPos(platform::Point point) const { return pos.maps.cellAt(point - pos.map.centre()); }
    /// The arena's cells that a square of half-width `size` may overlap.
    CellRange getCollideTiles(platform::Point centre, double size) const;

    const BlockMap& maps() const { return blockMap; }
    int seq() const { return frame; }

    const Pos pos;
    /// Where everything in the arena is drawn, above the floor.
    const platform::Group group;

private:
    /// The least and the greatest position of the camera's layer.
    struct Limits {
        platform::Point least;
        platform::Point greatest;
    };

    static Pos initPos();
    Limits initLimits() const;
    std::vector<platform::Sprite> initFloor() const;
    static platform::Color floorTint(int blockSeq);
    /// The camera's position in whole cells.
    Data::Cell cameraStep() const;

    platform::Group camera;
    Limits limits;
    std::vector<platform::Sprite> floorPieces;
    BlockMap blockMap;
    int frame = 1;
    Commons::TilePool<Units::Tile> tiles; ///< They draw the blocks near the camera.
};

} // namespace Games
