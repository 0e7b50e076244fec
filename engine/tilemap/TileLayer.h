#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A staggered grid of diamonds: rows lie half a tile apart, and every other one is shifted right by half a tile.
/// Row 0 is the top one.
struct TileGrid {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    bool shiftsOddRows = true;

    /// The bottom-left corner of the box around a cell.
    Vec2 getPositionAt(int column, int row) const
    {
        const float shift = (row % 2 != 0) == shiftsOddRows ? 0.5f : 0;
        return tileSize.at({static_cast<float>(column) + shift, static_cast<float>(rows - 1 - row) / 2});
    }
};

/// Pictures of one size in rows and columns, numbered on from `firstGid`.
struct Tileset {
    uint32_t firstGid = 1;
    uint32_t count = 0;
    uint32_t columns = 1;
    Rect box; ///< Of a tile's picture, from the bottom-left corner of its cell.
    float margin = 0;
    float spacing = 0;
    Size imageSize; ///< In the units of the measures above, whatever the texture's density.
    Ref<Texture> texture;
};

/// One layer of a `TileMap`. It lists only the tiles that are in sight.
class TileLayer : public Node {
public:
    /// `gids` has one number for each cell, row by row.
    TileLayer(const TileGrid& grid, std::vector<Tileset> tilesets, std::vector<uint32_t> gids);

    /// 0 for a cell that is empty or outside the map. Row 0 is the top one.
    uint32_t getTileGid(int column, int row) const;
    bool hasTile(int column, int row) const { return getTileGid(column, row) != 0; }

    /// The bottom-left corner of the box around a cell.
    Vec2 getPositionAt(int column, int row) const { return m_grid.getPositionAt(column, row); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    void drawTile(DrawList& list, const DrawState& state, int column, int row) const;

    TileGrid m_grid;
    std::vector<Tileset> m_tilesets;
    std::vector<uint32_t> m_gids;
    Rect m_reach; ///< The box around the pictures of all tilesets.
};

} // namespace engine
